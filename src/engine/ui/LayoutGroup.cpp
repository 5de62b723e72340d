/*
 * Keeps layout lazy: a change marks groups from the inside out and queues the outermost, and
 * `UpdateLayout` later applies from the outside in. `Measure` asks how large content wants to be,
 * while `Apply` sets real sizes through `Place`, which goes on into inner groups. `isStale` limits
 * the work to marked groups.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Guard.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutItem.h"

namespace engine {
namespace {

/// Outermost groups that wait to be laid out.
auto& waiting = *new std::vector<Ref<LayoutGroup>>;

bool IsIgnored(const Object& object) {
    const Ref<LayoutItem> item = object.GetComponent<LayoutItem>();
    return item && item->ignore;
}

// The enabled group that places this object, if any. An ignored object has none, so a group on it
// counts as outermost.
Ref<LayoutGroup> GroupAround(const Object& object) {
    const Ref<LayoutGroup> group = object.Parent() ? object.Parent()->GetComponent<LayoutGroup>() : nullptr;
    return group && group->IsEnabled() && !IsIgnored(object) ? group : nullptr;
}

// A fixed item hides every measurable component. Otherwise a group goes before other components,
// of which the first measurable one is taken.
Measurable* MeasurableOf(const Object& object) {
    if (const Ref<LayoutItem> item = object.GetComponent<LayoutItem>(); item && item->fixed) return nullptr;
    if (const Ref<LayoutGroup> group = object.GetComponent<LayoutGroup>()) return group.get();
    for (const auto& component : object.OwnedComponents()) {
        if (auto* measurable = dynamic_cast<Measurable*>(component.get())) return measurable;
    }
    return nullptr;
}

}  // namespace

void InvalidateLayout(Object& object) {
    if (const Ref<LayoutGroup> group = GroupAround(object)) group->Invalidate();
}

void UpdateLayout() {
    // Laying out one group can resize another that hangs from it by its anchors.
    constexpr int mostRounds = 8;
    for (int round = 0; round < mostRounds && !waiting.empty(); ++round) {
        // Taking the list first lets groups that are marked during this round join the next one.
        // What is left after the last round waits for the next call.
        for (const Ref<LayoutGroup>& group : std::exchange(waiting, {})) {
            if (group) Guard(*group, [&] { group->Apply(); });
        }
    }
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding)
        .Field("spacing", &LayoutGroup::spacing)
        .Choice("fit", &LayoutGroup::fit, {"none", "width", "height", "both"})
        .Field("minSize", &LayoutGroup::minSize)
        .Field("maxWidth", &LayoutGroup::maxWidth);
}

void LayoutGroup::Invalidate() {
    // Each group on the way up drops its measurement, since it may include the inner one.
    measured.reset();
    isStale = true;
    if (const Ref<LayoutGroup> outer = GroupAround(Owner())) {
        // The outer group reaches this one through `Place`, so only the outermost is queued. A
        // repeat in the queue is harmless: by then `isStale` is off and `Apply` returns.
        outer->Invalidate();
    } else if (waiting.empty() || waiting.back() != this) {
        waiting.emplace_back(this);
    }
}

// Ignores the resizing that its own `Apply` causes. When the outer group is placing this one, the
// mark is enough, as `Place` calls `Apply` right after.
void LayoutGroup::OnResized() {
    if (isApplying) return;
    const Ref<LayoutGroup> outer = GroupAround(Owner());
    if (outer && outer->isApplying) {
        isStale = true;
    } else {
        Invalidate();
    }
}

Vec2 LayoutGroup::Measure(float limit) {
    limit = std::min(limit, maxWidth);
    // The answer depends on the limit, so it is reused only for the same one. With a limit of 300
    // and 20 of side padding, the content gets 260 + 20 = 280 if it wants 260.
    if (!measured || measured->limit != limit) {
        std::vector<Slot> slots = Slots();
        const Vec2 content = Arrange(slots, {limit - padding.Sum().x, 0}, false);
        measured = {limit, glm::max(content + padding.Sum(), minSize)};
    }
    return measured->size;
}

void LayoutGroup::Apply() {
    if (!IsRunning() || !std::exchange(isStale, false)) return;
    isApplying = true;
    // Inside another group that group decides the size, so `fit` works only on an outermost one.
    // This must come before `Arrange`, which is given the resulting size.
    if (fit != Fit::None && !GroupAround(Owner())) {
        const Vec2 size = Owner().Size(), wanted = Measure(FitsWidth() ? maxWidth : size.x);
        Owner().SetSize({FitsWidth() ? wanted.x : size.x, FitsHeight() ? wanted.y : size.y});
    }
    std::vector<Slot> slots = Slots();
    Arrange(slots, Owner().Size() - padding.Sum(), true);
    for (const Slot& slot : slots) Place(slot);
    isApplying = false;
}

bool LayoutGroup::CanMeasure(const Object& child) {
    return MeasurableOf(child) != nullptr;
}

Vec2 LayoutGroup::MeasureChild(Object& child, float maxWidth) {
    Measurable* measurable = MeasurableOf(child);
    return measurable ? measurable->Measure(maxWidth) : child.Size();
}

std::vector<LayoutGroup::Slot> LayoutGroup::Slots() const {
    std::vector<Slot> slots;
    for (const auto& child : Owner().OwnedChildren()) {
        if (child->IsActiveSelf() && !IsIgnored(*child)) slots.push_back({child.get()});
    }
    return slots;
}

void LayoutGroup::Place(const Slot& slot) const {
    Placement placement = slot.child->GetPlacement();
    // Anchored to the parent's top left, with y turned from down to up. With padding 10, corner
    // (0, 50), size (100, 40) and a centred pivot, the position is (60, -80).
    placement.anchorMin = placement.anchorMax = {0, 1};
    placement.size = slot.size;
    placement.position = {padding.left + slot.corner.x + slot.size.x * placement.pivot.x,
                          -padding.top - slot.corner.y - slot.size.y * (1 - placement.pivot.y)};
    slot.child->SetPlacement(placement);
    // Only now does the inner group have the size it must fill.
    if (const Ref<LayoutGroup> inner = slot.child->GetComponent<LayoutGroup>()) inner->Apply();
}

}  // namespace engine
