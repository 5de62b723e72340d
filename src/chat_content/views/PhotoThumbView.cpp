/*
 * Shows a photo's thumbnail in a bubble and passes the photo's name to the full-screen viewer on
 * demand. The thumbnail is requested once, at the first moment when it is wanted and the bubble is
 * visible. Both the direct path and the replay path set the same flag and leave the decision to
 * the visibility handler.
 */
#include "chat_content/views/PhotoThumbView.h"

#include "chat_content/chat/ChatManager.h"
#include "chat_content/model/ChatConstants.h"
#include "chat_content/views/ChatPictures.h"
#include "chat_content/views/PhotoView.h"

namespace quenby {

ENGINE_COMPONENT(PhotoThumbView);

void PhotoThumbView::Describe(engine::Type<PhotoThumbView>& type) {
    type.Extends<BubbleView>()
        .Field("photo", &PhotoThumbView::photo)
        .Field("photoHolder", &PhotoThumbView::photoHolder)
        .Operation("OpenImage", &PhotoThumbView::OpenImage);
}

void PhotoThumbView::LoadPhoto(std::string_view /*scene*/, std::string photoName, std::string_view actor) {
    ShowActor(actor);
    PlaySound(actor == Chat::me);
    fileName = std::move(photoName);
    // During a replay nothing is requested yet, so bubbles that end up out of view cost no
    // loading.
    if (ChatManager::instance->loadingInProgress) return StartRoutine(WaitForReplay());
    wantsThumbnail = true;
    OnVisibilityChanged();
}

/// By then the list rests at its end, and knows which of the replayed bubbles are seen.
engine::Routine PhotoThumbView::WaitForReplay() {
    co_await engine::Seconds(0.1);
    wantsThumbnail = true;
    OnVisibilityChanged();
}

void PhotoThumbView::OnVisibilityChanged() {
    photoHolder->SetActive(visible);
    // The order of the tests matters: a hidden bubble returns before the flag is cleared, so the
    // wish survives until it is seen.
    if (!visible || !std::exchange(wantsThumbnail, false)) return;
    // The suffix goes on a copy, because the viewer needs the plain name.
    const std::string thumbnail = fileName + ChatApp::GlobalVariables::thumb;
    StartRoutine(ChatPictures::Load(ChatPictures::Source::Thumbnails, thumbnail, photo));
}

void PhotoThumbView::OpenImage() const {
    PhotoView::instance->OpenImage(fileName);
}

}  // namespace quenby
