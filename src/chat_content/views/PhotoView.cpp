/*
 * Runs the full-screen photo viewer, which swaps places with the chat by enabling one canvas and
 * disabling the other. Opening first resets the viewer to an empty state with the loading sign,
 * then a routine loads the photo, fits it and takes the sign away.
 */
#include "chat_content/views/PhotoView.h"

#include "chat_content/views/ChatPictures.h"
#include "chat_content/views/ImageResizer.h"

namespace quenby {

ENGINE_COMPONENT(PhotoView);

void PhotoView::Describe(engine::Type<PhotoView>& type) {
    type.Field("photoHolder", &PhotoView::photoHolder)
        .Field("photo", &PhotoView::photo)
        .Field("loading", &PhotoView::loading)
        .Field("chatMenu", &PhotoView::chatMenu)
        .Field("canvas", &PhotoView::canvas)
        .Operation("UnloadPhoto", &PhotoView::UnloadPhoto);
}

void PhotoView::SetUp() {
    // A second viewer removes itself, and the first stays the shared instance.
    if (instance) return DestroyNow();
    instance = this;
    UnloadPhoto();
}

void PhotoView::SetOpen(bool open) {
    // Comes first, so that a slow load of an earlier photo does not fill the image after it has
    // been cleared.
    StopAllRoutines();
    photo->SetTexture(nullptr);
    photo->Owner().SetSize({0, 0});
    canvas->SetEnabled(open);
    chatMenu->SetEnabled(!open);
    photoHolder->SetActive(open);
    loading->SetActive(open);
}

void PhotoView::OpenImage(std::string fileName) {
    SetOpen(true);
    StartRoutine(LoadPhoto(std::move(fileName)));
}

void PhotoView::UnloadPhoto() {
    SetOpen(false);
}

engine::Routine PhotoView::LoadPhoto(std::string fileName) {
    co_await ChatPictures::Load(ChatPictures::Source::Photos, fileName, photo);
    // Runs after a failed load too: the loading sign goes away, and the empty image keeps its zero
    // size.
    FitPhoto();
}

// Does not open the viewer itself, it only fills the image.
engine::Routine PhotoView::CreateTexture(std::string bytes) {
    co_await engine::RealSeconds(1.5);
    ChatPictures::Show(bytes, "the photo", *photo);
    FitPhoto();
}

void PhotoView::FitPhoto() {
    ImageResizer::SizeToParent(*photo, 0);
    loading->SetActive(false);
}

}  // namespace quenby
