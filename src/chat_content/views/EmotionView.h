#pragma once

#include <string>

#include "chat_content/views/BubbleView.h"
#include "engine/anim/Animator.h"

namespace quenby {

/// A sticker bubble, which alternates between two frames.
class EmotionView final : public BubbleView {
public:
    static void Describe(engine::Type<EmotionView>& type);

    /// `stickerName` is as `ChatLines::PictureName` gives it.
    void LoadEmotion(std::string_view actor, std::string stickerName);

private:
    void OnVisibilityChanged() override;
    engine::Routine WaitForReplay();
    engine::Routine LoadFrames();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> emotionOne, emotionTwo;
    std::string fileName;
    /// The frames are to be loaded as soon as the bubble is seen.
    bool wantsFrames = false;
};

}  // namespace quenby
