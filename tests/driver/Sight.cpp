/*
 * Walks the interface to tell what the player can see and where a tap would land. See gathers
 * labels and controls, FindTap looks one control up by its path, and both rely on TapPoint, which
 * asks EventSystem whether the control really receives the tap.
 */
#include "driver/Sight.h"

#include "engine/text/Label.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceWalk.h"

using namespace engine;

namespace driver {
namespace {

// World y points up and its origin is the centre, so world (0, 0) becomes half of interfaceSize.
Vec2 ToTopLeft(Vec2 world) {
    return glm::round(Vec2(world.x, -world.y) * pixelsPerUnit + interfaceSize / 2.f);
}

std::optional<Vec2> TapPoint(const Placed& placed) {
    const Ref<Control> control = placed.object->GetComponent<Control>();
    if (!control || !control->TakesTaps() || !placed.takesPointer) return std::nullopt;
    const Rect rect = placed.VisibleRect();
    // Tries the centre first, then eight points nearer the edges, so a partly covered control can
    // still be reached.
    for (const float y : {0.5f, 0.85f, 0.15f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const Vec2 point = ToTopLeft(rect.min + rect.Size() * Vec2(x, y));
            if (EventSystem::TapTarget(FromTopLeft(point) / pixelsPerUnit) == control) return point;
        }
    }
    return std::nullopt;
}

std::optional<std::string> TextOf(const Object& object) {
    const Ref<Label> label = object.GetComponent<Label>();
    if (!label || !label->IsEnabled() || label->GetColor().a <= 0) return std::nullopt;
    std::string text = label->VisibleText();
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

}  // namespace

std::vector<Seen> See() {
    std::vector<Seen> seen;
    WalkInterface([&seen](const Placed& placed) {
        const Rect rect = placed.VisibleRect();
        if (rect.IsEmpty()) return;
        std::optional<std::string> text = TextOf(*placed.object);
        if (!text && !placed.object->GetComponent<Control>()) return;
        seen.push_back({placed.object->Path(), ToTopLeft({rect.min.x, rect.max.y}),
                        glm::round(rect.Size() * pixelsPerUnit), std::move(text), TapPoint(placed)});
    });
    return seen;
}

std::optional<Vec2> FindTap(std::string_view path) {
    // The leading slash keeps `Shop/Buy` from matching `BigShop/Buy`.
    const std::string ending = (path.starts_with('/') ? "" : "/") + std::string(path);
    std::optional<Vec2> point;
    WalkInterface([&](const Placed& placed) {
        if (!path.ends_with(placed.object->Name()) || !("/" + placed.object->Path()).ends_with(ending))
            return;
        if (placed.VisibleRect().IsEmpty()) return;
        // Later objects are drawn on top, so each tappable match replaces the one before.
        if (const std::optional<Vec2> found = TapPoint(placed)) point = found;
    });
    return point;
}

Vec2 FromTopLeft(Vec2 point) {
    return {point.x - interfaceSize.x / 2, interfaceSize.y / 2 - point.y};
}

}  // namespace driver
