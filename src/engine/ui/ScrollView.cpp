/*
 * Scrolls by moving the anchored position of `content` within `Limits`. Drags move it directly,
 * while the wheel only adds to `velocity`; `LateUpdate` measures the speed of a drag or lets
 * `Glide` carry the content on, then reports any change. Limits depend on sizes, so the layout is
 * brought up to date before they are used there.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/ui/Layout.h"

namespace engine {
namespace {

// After one second about 8% of the speed is left.
constexpr float friction = 2.5f;   // per second
constexpr float springiness = 14;  // per second
// The share of a drag's move that is kept beyond the limits.
constexpr float stretchResistance = 0.35f;
constexpr float restingSpeed = 20;  // pixels a second
constexpr float wheelSpeed = 450;   // pixels a second for each notch

}  // namespace

ENGINE_COMPONENT(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Extends<Control>()
        .Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("changed", &ScrollView::changed)
        .Operation("SetVerticalPosition", &ScrollView::SetVerticalPosition);
}

// The range of anchored positions. Content 1000 high in a view of 300 can rise by 700 from where
// the tops meet; content that is smaller than the view has no slack and stays at the top left.
Rect ScrollView::Limits() const {
    const Rect view = content->Parent()->LocalRect(), own = content->LocalRect();
    const Vec2 anchor = content->LocalPosition() - content->AnchoredPosition();
    const Vec2 slack = glm::max(own.Size() - view.Size(), Vec2(0));
    const Vec2 atTopLeft = Vec2(view.min.x - own.min.x, view.max.y - own.max.y) - anchor;
    return {atTopLeft - Vec2(slack.x, 0), atTopLeft + Vec2(0, slack.y)};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    // Runs from 0 at the left to 1 at the right, but from 1 at the top to 0 at the bottom. The
    // lower bound of 1 avoids dividing by zero when nothing can scroll.
    return (limits.max - content->AnchoredPosition()) / glm::max(limits.Size(), Vec2(1));
}

void ScrollView::SetVerticalPosition(float fraction) {
    UpdateLayout();
    const Rect limits = Limits();
    content->SetAnchoredPosition({content->AnchoredPosition().x, limits.max.y - fraction * limits.Size().y});
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    // The drag speed below is divided by this.
    if (seconds <= 0) return;
    UpdateLayout();
    if (isDragged) {
        // Blends in 40% of the newest speed, so one uneven frame does not decide the glide after
        // release.
        velocity = glm::mix(velocity, (content->AnchoredPosition() - lastPosition) / seconds, 0.4f);
    } else {
        Glide(seconds);
    }
    if (std::exchange(lastPosition, content->AnchoredPosition()) != content->AnchoredPosition())
        changed.Invoke();
}

void ScrollView::Glide(float seconds) {
    const Rect limits = Limits();
    const Vec2 position = content->AnchoredPosition() + velocity * seconds;
    // Clamps only the axes that scroll.
    const Vec2 inside = glm::mix(position, glm::clamp(position, limits.min, limits.max), glm::bvec2(Axes()));
    const bool isOutside = glm::distance(position, inside) > 0.5f;
    // Exponential decay makes the return independent of the frame rate: in 1/60 second, 100 units
    // of stretch shrink to about 79.
    content->SetAnchoredPosition(isOutside ? glm::mix(inside, position, std::exp(-springiness * seconds))
                                           : inside);
    velocity *= std::exp(-(isOutside ? 2 * springiness : friction) * seconds);
    if (glm::length(velocity) < restingSpeed) StopMovement();
}

void ScrollView::OnDisable() {
    isDragged = false;
    StopMovement();
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    // An exact diagonal counts as vertical.
    return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollView::OnDrag(Vec2 point, Vec2 step) {
    isDragged = true;
    const Rect limits = Limits();
    const Vec2 position = content->AnchoredPosition();
    // Both points are converted before subtracting, so the view's scale and rotation apply to the
    // step.
    const Vec2 move = (ToLocal(point) - ToLocal(point - step)) * Axes();
    const Vec2 overshoot = (position + move - glm::clamp(position + move, limits.min, limits.max)) * Axes();
    content->SetAnchoredPosition(position + move * (overshoot == Vec2(0) ? 1 : stretchResistance));
}

bool ScrollView::OnWheel(Vec2 notches) {
    // In a view that scrolls only sideways, the ordinary wheel moves it sideways too.
    const Vec2 push = vertical ? Vec2(-notches.x, -notches.y) : Vec2(notches.y - notches.x, 0);
    velocity += push * Axes() * wheelSpeed;
    return true;
}

}  // namespace engine
