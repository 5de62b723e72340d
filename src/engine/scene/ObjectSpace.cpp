/*
 * Works out where objects stand from their own `Placement` and those of their ancestors. No result
 * is stored: sizes and world transforms are computed on each call by walking up the parents. The
 * setters turn the wanted value into a placement field and go through `SetPlacement`, which
 * decides on redraws and resize notices.
 */
#include "engine/scene/Component.h"

namespace engine {
namespace {

bool IsStretched(const Placement& placement) {
    return placement.anchorMin != placement.anchorMax;
}

void NotifyResized(const Object& object) {
    for (const auto& component : object.OwnedComponents()) component->OnResized();
    for (const auto& child : object.OwnedChildren()) {
        // A child hung from a single point keeps its size, so its branch is skipped.
        if (IsStretched(child->GetPlacement())) NotifyResized(*child);
    }
}

template <class Value>
void ChangePlacement(Object& object, Value Placement::*field, Value value) {
    Placement placement = object.GetPlacement();
    placement.*field = value;
    object.SetPlacement(placement);
}

}  // namespace

void Object::SetPlacement(const Placement& value) {
    if (value == placement) return;
    const Placement old = std::exchange(placement, value);
    if (!isActive) return;
    RequestRedraw();
    // Moving, turning or scaling leaves the size alone and is not announced.
    if (old.size != value.size || old.anchorMax - old.anchorMin != value.anchorMax - value.anchorMin) {
        NotifyResized(*this);
    }
}

// Leads from the parent's pivot to the anchor. In a parent of 200 by 100 with a centred pivot, an
// anchor at (0, 1) gives (-0.5, 0.5) * (200, 100) = (-100, 50).
Vec2 Object::AnchorPoint() const {
    if (!parent) return Vec2(0);
    const Vec2 anchor = placement.anchorMin + (placement.anchorMax - placement.anchorMin) * placement.pivot;
    const Vec2 fromPivot = anchor - parent->placement.pivot;
    return fromPivot == Vec2(0) ? fromPivot : fromPivot * parent->Size();
}

Vec2 Object::AnchorSpan() const {
    return parent && IsStretched(placement) ? parent->Size() * (placement.anchorMax - placement.anchorMin)
                                            : Vec2(0);
}

void Object::SetAnchoredPosition(Vec2 value) {
    ChangePlacement(*this, &Placement::position, value);
}

Vec2 Object::LocalPosition() const {
    return AnchorPoint() + placement.position;
}

void Object::SetLocalPosition(Vec2 value) {
    SetAnchoredPosition(value - AnchorPoint());
}

Vec2 Object::Size() const {
    return AnchorSpan() + placement.size;
}

void Object::SetSize(Vec2 value) {
    // Stores only the difference from the anchors: with a span of 200, a width of 150 is kept as
    // -50, and `Size` adds the two up again.
    ChangePlacement(*this, &Placement::size, value - AnchorSpan());
}

void Object::SetScale(Vec2 value) {
    ChangePlacement(*this, &Placement::scale, value);
}

void Object::SetRotation(float degrees) {
    ChangePlacement(*this, &Placement::rotation, degrees);
}

Rect Object::LocalRect() const {
    const Vec2 size = Size();
    // A size of 100 by 40 with its pivot at (0.5, 0) reaches from (-50, 0) to (50, 40).
    return {-size * placement.pivot, size * (1.f - placement.pivot)};
}

Affine Object::ToParent() const {
    return Affine::From(LocalPosition(), placement.rotation, placement.scale);
}

Affine Object::ToWorld() const {
    return parent ? parent->ToWorld() * ToParent() : ToParent();
}

void Object::SetWorldPosition(Vec2 value) {
    SetLocalPosition(parent ? parent->ToWorld().Inverse() * value : value);
}

float Object::WorldRotation() const {
    return placement.rotation + (parent ? parent->WorldRotation() : 0);
}

}  // namespace engine
