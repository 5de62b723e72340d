/*
 * Takes a picture through the object's camera and stores it twice. `Start` fixes the size and the
 * data path; `CaptureScreen` then renders, sends the full picture to the gallery, writes a smaller
 * PNG to a file and has the Android side export that file. A failure in the gallery does not stop
 * the rest, and the player is told at most once per capture.
 */
#include "platform/sharing/CaptureCam.h"

#include <limits>

#include "engine/core/DurableFile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Gallery.h"
#include "engine/device/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "platform/bridge/AndroidExtension.h"
#include "platform/storage/StorageNotice.h"
#include "story/model/GeneralGlobalVariables.h"

using namespace engine;

namespace quenby {
namespace {

constexpr int albumWidth = 1024;

std::string RandomNumber() {
    return std::to_string(Random::Range(0, std::numeric_limits<int>::max()));
}

/// The camera goes back to the screen at once, so that the player sees no gap.
Asset<RenderTarget> Photograph(Camera& camera, int width, int height) {
    // The usual target is remembered before the switch, so that it can be put back after the one
    // render.
    const Asset<RenderTarget> shot = RenderTarget::Create(width, height), usual = camera.Target();
    camera.SetTarget(shot);
    camera.Render();
    camera.SetTarget(usual);
    return shot;
}

}  // namespace

ENGINE_COMPONENT(CaptureCam);

void CaptureCam::Describe(Type<CaptureCam>& type) {
    type.Operation("CaptureScreen", &CaptureCam::CaptureScreen);
}

HostActivity& CaptureCam::Activity() {
    return Host::Current().GetActivity();
}

void CaptureCam::Start() {
    path = GeneralGlobalVariables::GetDataPath().string() + "/";
    const PixelRect screen = Window::Current().Viewport();
    tw = screen.width;
    th = screen.height;
}

Routine CaptureCam::CaptureScreen() {
    const Asset<RenderTarget> shot = Photograph(*GetComponent<Camera>(), tw, th);
    co_await Seconds(0.1);
    const Picture picture = shot->ReadPixels();
    bool isSaved = !SaveImageToGallery(picture, "Pelmora" + RandomNumber(), "Pelmora").empty();
    // The height keeps the screen's proportions: 1080 by 1920 gives 1920 * 1024 / 1080 = 1820.
    // Multiplying first matters, as 1920 / 1080 alone would be cut to 1.
    bytes = picture.Resized(albumWidth, th * albumWidth / tw).EncodePng();
    const std::string name = "OutfitCapture/" + RandomNumber() + ".png";
    // The export below reads this file, so without it there is nothing to go on with.
    if (!DurableFile(name).Write(bytes)) {
        StorageNotice::TellPictureNotSaved();
        co_return;
    }
    co_await Seconds(0.1);
    // `&=` makes the call even when the gallery has failed, which `&&` would skip.
    isSaved &= AndroidExtension::CallMethodOrLog("SaveToSD", {path + name, std::string("Veilnote")});
    if (!isSaved) StorageNotice::TellPictureNotSaved();
}

std::string CaptureCam::SaveImageToGallery(const Picture& picture, const std::string& title,
                                           const std::string& description) {
    Log::Info("SaveImageToGallery");
    try {
        Gallery& gallery = Host::Current().GetGallery();
        if (!gallery.HasPermission()) {
            Log::Info("SaveImageToGallery no permissions");
            // The insertion is tried right after the request, whatever comes of it; an exception
            // from either ends as the empty text.
            gallery.RequestPermission();
        }
        return gallery.InsertImage(picture.EncodePng(), title, description);
    } catch (const std::exception&) {
        Log::Info("Error SAving");
        return "";
    }
}

}  // namespace quenby
