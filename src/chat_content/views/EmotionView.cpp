/*
 * Loads a sticker's two frames one after the other and lets the animator run once both are there.
 * New stickers load at once, while replayed ones wait and then load only when their bubble is
 * visible. Both paths end in the visibility handler, which brings the animator up to date.
 */
#include "chat_content/views/EmotionView.h"

#include "chat_content/chat/ChatManager.h"
#include "chat_content/model/ChatConstants.h"
#include "chat_content/views/ChatPictures.h"

namespace quenby {

namespace Marks = ChatApp::GlobalVariables;

ENGINE_COMPONENT(EmotionView);

void EmotionView::Describe(engine::Type<EmotionView>& type) {
    type.Extends<BubbleView>()
        .Field("animator", &EmotionView::animator)
        .Field("emotionOne", &EmotionView::emotionOne)
        .Field("emotionTwo", &EmotionView::emotionTwo);
}

void EmotionView::LoadEmotion(std::string_view actor, std::string stickerName) {
    ShowActor(actor);
    PlaySound(actor == Chat::me);
    fileName = std::move(stickerName);
    StartRoutine(ChatManager::instance->loadingInProgress ? WaitForReplay() : LoadFrames());
}

engine::Routine EmotionView::WaitForReplay() {
    co_await engine::Seconds(1);
    // If the bubble is already visible, the call below starts the loading; otherwise the flag
    // waits for a later change of visibility.
    wantsFrames = true;
    OnVisibilityChanged();
}

engine::Routine EmotionView::LoadFrames() {
    co_await ChatPictures::Load(ChatPictures::Source::Stickers, fileName + Marks::one, emotionOne);
    co_await ChatPictures::Load(ChatPictures::Source::Stickers, fileName + Marks::two, emotionTwo);
    OnVisibilityChanged();
}

void EmotionView::OnVisibilityChanged() {
    animator->SetEnabled(visible);
    animator->SetBool(Marks::animationBoolStart, emotionOne->GetSprite() && emotionTwo->GetSprite());
    // The flag is cleared as it is read, so scrolling the bubble in and out does not load the
    // frames again.
    if (visible && std::exchange(wantsFrames, false)) StartRoutine(LoadFrames());
}

}  // namespace quenby
