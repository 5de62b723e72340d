#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quenby {

/// A garment or a whole outfit: objects that are shown, hidden and tinted together. Copies stand for the same
/// garment, and one with no objects is the empty piece.
struct OutfitPiece {
    static void Describe(engine::Type<OutfitPiece>& type) { type.Field("outfit", &OutfitPiece::outfit); }

    void Equip() const { SetWorn(true); }
    void Dequip() const { SetWorn(false); }
    void SetWorn(bool worn) const;
    /// Tints the objects and their direct children, but for those with "_noColor" in their name.
    void Paint(engine::Color color) const;

    bool IsEmpty() const { return outfit.empty(); }
    bool operator==(const OutfitPiece&) const = default;

    std::vector<engine::Ref<engine::Object>> outfit;
};

}  // namespace quenby
