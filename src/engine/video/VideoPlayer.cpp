/*
 * Shows a video by the component's clock, with the slow opening done on another thread. `Prepare`
 * starts `Open`, `Play` waits for its result, and `Begin` takes that over. Each `Update` turns the
 * elapsed time into a frame number up to which `ShowFrame` decodes. Every ending passes through
 * `Finish`, which drops decoder and voice but keeps the texture.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/Voice.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

ENGINE_COMPONENT(VideoPlayer);

// Defined here because the header only declares `VideoDecoder`, and its `unique_ptr` needs the
// full type to delete it.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("source", &VideoPlayer::source)
        .Field("volume", &VideoPlayer::volume)
        .Field("group", &VideoPlayer::group)
        .Operation("Prepare", &VideoPlayer::Prepare)
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::SetSource(std::string value) {
    Stop();
    if (value == source) return;
    source = std::move(value);
    // Letting go of a future from `std::async` waits for its task, so this blocks while a file is
    // still being opened.
    opening = {};
    texture = nullptr;
    frame = frameCount = 0;
}

void VideoPlayer::SetVolume(float value) {
    volume = value;
    if (voice) voice->Tune({.volume = volume, .group = group});
}

VideoPlayer::Opened VideoPlayer::Open(std::filesystem::path file) {
    if (std::error_code error; !std::filesystem::exists(file, error)) throw Fault("there is no such file");
    Opened opened{std::make_unique<VideoDecoder>(file)};
    opened.decoder->NextFrame();
    opened.firstFrame = opened.decoder->FramePicture();
    // This changes `file` itself, from clip.mp4 to clip.ogg, so the decoder must have been opened
    // before.
    if (std::optional<std::string> bytes = ReadFile(file.replace_extension(".ogg"))) {
        const Asset<AudioClip> sound = AudioClip::FromBytes(file.stem(), std::move(*bytes), file);
        if (sound->Length() > 0) opened.sound = sound;
    }
    return opened;
}

void VideoPlayer::Prepare() {
    // The future stays valid until `Play` takes its result, so repeated calls open once. The next
    // `Play` opens anew, as the decoder only reads forwards.
    if (opening.valid()) return;
    const auto file =
        source.starts_with('/') ? std::filesystem::path(source) : Resources::Find(source).value_or("");
    opening = std::async(std::launch::async, Open, file);
}

void VideoPlayer::Play() {
    Stop();
    Prepare();
    frame = frameCount = 0;
    try {
        // A `Fault` thrown on the other thread is rethrown by `get`.
        Begin(opening.get());
    } catch (const Fault& fault) {
        Fail(fault.what());
    }
}

void VideoPlayer::Begin(Opened opened) {
    decoder = std::move(opened.decoder);
    texture = Texture::FromPicture(std::move(opened.firstFrame));
    if (opened.sound) voice = Voice::Start(opened.sound, {.volume = volume, .group = group});
    state = State::Playing;
    time = 0;
    frame = 1;
    frameCount = decoder->FrameCount();
}

void VideoPlayer::Stop() {
    Finish(State::Stopped);
}

void VideoPlayer::Update() {
    if (!IsPlaying()) return;
    time += Time::Delta();
    const double framesPassed = time * decoder->FrameRate();
    // Numbers start at 1: half a second at 30 frames a second shows frame 16. The last frame stays
    // for its full duration, since the end needs `framesPassed` to reach the count.
    ShowFrame(static_cast<int>(std::min<double>(framesPassed + 1, frameCount)));
    // `ShowFrame` may have failed, and that state must not become `Ended`.
    if (IsPlaying() && framesPassed >= frameCount) Finish(State::Ended);
}

void VideoPlayer::ShowFrame(int number) {
    if (number == frame) return;
    try {
        // Frames that are skipped are decoded too, as later ones can build on them, but only the
        // last is copied.
        for (; frame < number; ++frame) decoder->NextFrame();
        decoder->CopyFrameTo(*texture);
        RequestRedraw();
    } catch (const Fault& fault) {
        Fail(fault.what());
    }
}

void VideoPlayer::Finish(State end) {
    state = end;
    decoder = nullptr;
    if (voice) std::exchange(voice, nullptr)->Stop();
}

void VideoPlayer::Fail(std::string_view reason) {
    Log::Error(fmt::format("{}: the video cannot be played: {}", source, reason));
    frame = frameCount;
    Finish(State::Failed);
}

}  // namespace engine
