/*
 * Shows, hides and tints the objects of a piece; the methods can be const because the piece itself
 * stays unchanged.
 */
#include "stage/actors/OutfitPiece.h"

#include "engine/core/Strings.h"
#include "engine/render/Graphic.h"

namespace quenby {
namespace {

void Tint(const engine::Object& object, engine::Color color) {
    // Judged for each object alone: children of a "_noColor" object are still tinted.
    if (engine::Contains(object.Name(), "_noColor")) return;
    if (const auto graphic = object.GetComponent<engine::Graphic>()) graphic->SetColor(color);
}

}  // namespace

void OutfitPiece::SetWorn(bool worn) const {
    for (const auto& object : outfit) object->SetActive(worn);
}

void OutfitPiece::Paint(engine::Color color) const {
    for (const auto& object : outfit) {
        Tint(*object, color);
        for (const auto& child : object->Children()) Tint(*child, color);
    }
}

}  // namespace quenby
