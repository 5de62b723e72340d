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
    opening = {};
    texture = nullptr;
    frame = frameCount = 0;
}

void VideoPlayer::SetVolume(float value) {
    volume = value;
    if (voice) voice->Tune({.volume = volume, .group = group});
}

std::filesystem::path VideoPlayer::File() const {
    if (source.starts_with('/')) return source;
    return Resources::Find(source).value_or("");
}

void VideoPlayer::Prepare() {
    if (opening.valid()) return;
    opening = std::async(std::launch::async, [file = File()] {
        if (std::error_code error; !std::filesystem::exists(file, error))
            throw Fault("there is no such file");
        return std::make_unique<VideoDecoder>(file);
    });
}

void VideoPlayer::Play() {
    Stop();
    Prepare();
    time = 0;
    frame = frameCount = 0;
    try {
        decoder = opening.get();
    } catch (const Fault& fault) {
        return Fail(fault.what());
    }
    frameCount = decoder->FrameCount();
    if (!texture) texture = Texture::FromPicture(Picture(decoder->Width(), decoder->Height(), {0, 0, 0, 1}));
    state = State::Playing;
    StartSound();
    ShowFrame(1);
}

void VideoPlayer::Stop() {
    Finish(State::Stopped);
}

void VideoPlayer::Update() {
    if (!IsPlaying()) return;
    time += Time::Delta();
    const double framesPassed = time * decoder->FrameRate();
    ShowFrame(static_cast<int>(std::min<double>(framesPassed + 1, frameCount)));
    if (IsPlaying() && framesPassed >= frameCount) Finish(State::Ended);
}

void VideoPlayer::ShowFrame(int number) {
    if (number == frame) return;
    try {
        for (; frame < number; ++frame) decoder->NextFrame();
        decoder->CopyFrameTo(*texture);
        RequestRedraw();
    } catch (const Fault& fault) {
        Fail(fault.what());
    }
}

void VideoPlayer::StartSound() {
    const std::filesystem::path file = File().replace_extension(".ogg");
    if (std::optional<std::string> bytes = ReadFile(file)) {
        voice = Voice::Start(AudioClip::FromBytes(file.stem(), std::move(*bytes), file),
                             {.volume = volume, .group = group});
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
