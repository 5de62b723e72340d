/*
 * Writes an interface picture to a fixed file and passes its path to Android's share call.
 * `SetShareDesign` starts the routine `ShareDesign`, which reads the picture over several frames,
 * saves it and ends in `ShareTo`. Called by itself, `ShareTo` sends whatever the file already
 * holds.
 */
#include "platform/sharing/ShareManager.h"

#include "engine/core/DurableFile.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "menus/shell/Aplikacija.h"
#include "platform/bridge/AndroidExtension.h"
#include "platform/storage/StorageNotice.h"

using namespace engine;

namespace quenby {
namespace {

// Writing and sharing both take the file from here, so they cannot drift apart.
DurableFile ShareFile() {
    return DurableFile("ShareScreenShoot.png");
}

Picture PictureOf(const Ref<Image>& image) {
    if (!image || !image->GetSprite()) return {};
    return image->GetSprite()->ReadPixels().Turned(image->Owner().Name() == "Pic" ? 0 : 1);
}

}  // namespace

ENGINE_COMPONENT(ShareManager);

void ShareManager::Describe(Type<ShareManager>& type) {
    type.Operation("SetShareDesign", &ShareManager::SetShareDesign)
        .Operation("ShareTo", &ShareManager::ShareTo);
}

void ShareManager::SetShareDesign(Ref<Image> image) {
    if (!image) return Log::Error("SetShareDesign get null for Image UI");
    uiImgShare = image;
    // Stopped by the same name that it is started under, so two shares do not write `textureShare`
    // and the file in turn.
    StopRoutine("ShareDesign");
    StartRoutine("ShareDesign", ShareDesign());
}

Routine ShareManager::ShareDesign() {
    // Emptied first, so that the picture of an earlier share is not held while this one waits.
    textureShare = {};
    co_await EndOfFrame();
    textureShare = PictureOf(uiImgShare);
    co_await EndOfFrame();
    co_await NextFrame();
    if (textureShare.IsEmpty()) {
        Log::Error("Textura screen shoot shared je prazna - null");
        co_return;
    }
    // What an earlier share left in the file must not go out in this one's place.
    if (!ShareFile().Write(textureShare.EncodePng())) {
        StorageNotice::TellPictureNotSaved();
        co_return;
    }
    co_await NextFrame();
    ShareTo();
}

void ShareManager::ShareTo() {
    std::string storeLink;
    // Without a shell the picture is still shared, with an empty link.
    if (const auto shell = Aplikacija::Instance()) storeLink = shell->rateUrlGooglePlay;
    if (!AndroidExtension::CallMethodOrLog("ShareToAll", {ShareFile().Path().string(), storeLink})) {
        StorageNotice::TellPictureNotSaved();
    }
}

}  // namespace quenby
