#pragma once

#include <optional>
#include <vector>

#include "chat_content/views/BubbleView.h"
#include "engine/ui/ScrollView.h"

namespace quenby {

/// Lets only the bubbles in the list's view draw. It looks while the list moves, and finds them by bisection,
/// so a frame costs the same however long the thread is. It stands after the scroll view on its object.
class ScrollContainChecker final : public engine::Component {
public:
    static void Describe(engine::Type<ScrollContainChecker>& type);

    static inline engine::Ref<ScrollContainChecker> instance;

    /// Takes a new bubble, which is drawing and stands below all the others.
    void Watch(engine::Ref<BubbleView> bubble);
    /// Whether a rectangle of the world overlaps or touches the view, going by height alone.
    bool IsInsideRect(const engine::Rect& bubbleRect) const;

    void SetUp() override;
    void LateUpdate() override;
    void OnResized() override { oldValue.reset(); }

    bool isScrolling = false;

private:
    void ShowBubblesInView();

    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::Object> viewportRect;
    /// The content's position in the last frame; nothing when the view has changed in another way.
    std::optional<float> oldValue;
    /// From the top down.
    std::vector<engine::Ref<BubbleView>> bubbles;
    /// No bubble outside this range of indexes is drawing.
    std::size_t firstShown = 0, endShown = 0;
};

}  // namespace quenby
