/*
 * Keeps the drawing of chat bubbles limited to those in the list's viewport. New bubbles are added
 * at the end, and each frame in which the list moves compares the range in view with the previous
 * one and switches the difference. That relies on the bubbles being ordered from top to bottom.
 */
#include "chat_content/views/ScrollContainChecker.h"

#include <algorithm>

using namespace engine;

namespace quenby {
namespace {

/// The bubble's place in the list, which it fills once it has grown in.
Rect RectOf(const Ref<BubbleView>& bubble) {
    const Object& object = bubble->Owner();
    const Rect own = object.LocalRect();
    const Vec2 position = object.LocalPosition();
    // Only the position is applied to the bubble's own rectangle, so its scale while it grows
    // plays no part.
    return object.Parent()->ToWorld().Bounds({own.min + position, own.max + position});
}

}  // namespace

ENGINE_COMPONENT(ScrollContainChecker);

void ScrollContainChecker::Describe(Type<ScrollContainChecker>& type) {
    type.Field("scrollView", &ScrollContainChecker::scrollView)
        .Field("viewportRect", &ScrollContainChecker::viewportRect);
}

void ScrollContainChecker::SetUp() {
    if (instance) return DestroyNow();
    instance = this;
}

void ScrollContainChecker::Watch(Ref<BubbleView> bubble) {
    // A dead last bubble means that the list was emptied, so the old references go before a new
    // thread starts.
    const bool wasEmptied = !bubbles.empty() && !bubbles.back();
    if (wasEmptied) {
        bubbles.clear();
        firstShown = 0;
    }
    bubbles.push_back(std::move(bubble));
    // The new bubble is already drawing, so the range must reach it. With 10 bubbles and the range
    // 3 to 7, it becomes 3 to 11, and the next look trims it.
    endShown = bubbles.size();
    oldValue.reset();
}

bool ScrollContainChecker::IsInsideRect(const Rect& bubbleRect) const {
    const Rect view = viewportRect->WorldRect();
    return bubbleRect.max.y >= view.min.y && bubbleRect.min.y <= view.max.y;
}

void ScrollContainChecker::LateUpdate() {
    const float value = scrollView->Content()->AnchoredPosition().y;
    // An empty old value differs from every number, so a reset counts as movement and forces one
    // look.
    const bool scrollbarMoving = std::exchange(oldValue, value) != value;
    isScrolling = scrollbarMoving || scrollView->Velocity().y != 0;
    if (isScrolling && !bubbles.empty() && bubbles.back()) ShowBubblesInView();
}

void ScrollContainChecker::ShowBubblesInView() {
    const float top = viewportRect->WorldRect().max.y;
    const auto isAbove = [top](const Ref<BubbleView>& bubble) { return RectOf(bubble).min.y > top; };
    const std::size_t first = std::ranges::partition_point(bubbles, isAbove) - bubbles.begin();
    std::size_t end = first;
    while (end < bubbles.size() && IsInsideRect(RectOf(bubbles[end]))) bubbles[end++]->SetVisible(true);
    // Going from the range 3 to 8 to the range 5 to 10, the loop above shows 5 to 9, and this one
    // hides 3 and 4.
    for (std::size_t i = firstShown; i < endShown; ++i) bubbles[i]->SetVisible(first <= i && i < end);
    firstShown = first;
    endShown = end;
}

}  // namespace quenby
