/*
 * Measures children, fits them into the given room and places them along one axis, with `Along()`
 * and `Across()` as indices so that rows and columns share the code. `Arrange` runs the steps in
 * order. Only a final pass grows and positions the slots; another pass just needs the extent.
 */
#include "engine/ui/Stack.h"

#include <algorithm>

#include "engine/ui/LayoutItem.h"

namespace engine {
namespace {

float Share(Stack::Alignment alignment) {
    return alignment == Stack::Alignment::Center ? 0.5f : alignment == Stack::Alignment::End ? 1.f : 0.f;
}

float GrowthOf(const Object& child) {
    const Ref<LayoutItem> item = child.GetComponent<LayoutItem>();
    return item ? item->grow : 0;
}

}  // namespace

ENGINE_COMPONENT(Stack);

void Stack::Describe(Type<Stack>& type) {
    type.Extends<LayoutGroup>()
        .Choice("direction", &Stack::direction, {"vertical", "horizontal"})
        .Choice("align", &Stack::align, {"start", "center", "end", "stretch"})
        .Choice("justify", &Stack::justify, {"start", "center", "end"});
}

Vec2 Stack::Arrange(std::vector<Slot>& slots, Vec2 room, bool isFinal) const {
    for (Slot& slot : slots) {
        slot.size = MeasureChild(*slot.child, room.x);
        // Such a child takes its length from its share of the spare room alone.
        if (GrowthOf(*slot.child) > 0 && !CanMeasure(*slot.child)) slot.size[Along()] = 0;
    }
    if (direction == Direction::Horizontal) SqueezeRow(slots, room.x);
    if (isFinal) {
        // Growth changes the lengths from which `Position` adds up its corners, so it comes first.
        Grow(slots, room[Along()] - Extent(slots)[Along()]);
        Position(slots, room);
    }
    return Extent(slots);
}

Vec2 Stack::Extent(const std::vector<Slot>& slots) const {
    Vec2 extent(0);
    for (const Slot& slot : slots) {
        // Spacing stands only between children: three of length 10 with spacing 5 extend 40.
        extent[Along()] += slot.size[Along()] + (&slot == &slots.front() ? 0 : spacing);
        extent[Across()] = std::max(extent[Across()], slot.size[Across()]);
    }
    return extent;
}

/// A row that is too long takes the excess from the widest child that can wrap.
void Stack::SqueezeRow(std::vector<Slot>& slots, float width) const {
    const float excess = Extent(slots).x - width;
    if (excess <= 0.5f || slots.empty()) return;
    // Children that cannot wrap count as -1 and lose to one that can. With an excess of 20, a
    // label 70 wide is measured again for 50.
    Slot& widest = *std::ranges::max_element(
        slots, {}, [](const Slot& slot) { return CanMeasure(*slot.child) ? slot.size.x : -1; });
    widest.size = MeasureChild(*widest.child, std::max(widest.size.x - excess, 0.f));
}

void Stack::Grow(std::vector<Slot>& slots, float spare) const {
    float total = 0;
    for (const Slot& slot : slots) total += GrowthOf(*slot.child);
    if (total == 0 || spare <= 0) return;
    // A spare 60 adds 20 to a child with `grow` 1 and 40 to one with 2.
    for (Slot& slot : slots) slot.size[Along()] += spare * GrowthOf(*slot.child) / total;
}

void Stack::Position(std::vector<Slot>& slots, Vec2 room) const {
    // With 40 left over, the first child starts at 0, 20 or 40 for start, center or end.
    float next = (room[Along()] - Extent(slots)[Along()]) * Share(justify);
    for (Slot& slot : slots) {
        // A stretched child has to get its size before its corner is derived from it.
        if (align == Alignment::Stretch) slot.size[Across()] = room[Across()];
        slot.corner[Along()] = next;
        slot.corner[Across()] = (room[Across()] - slot.size[Across()]) * Share(align);
        next += slot.size[Along()] + spacing;
    }
}

}  // namespace engine
