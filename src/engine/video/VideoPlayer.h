#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace engine {

class Texture;
class VideoDecoder;
class Voice;

/// Plays an mp4 file in game time, with the sound of the .ogg file of the same name when there is one.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;
    static void Describe(Type<VideoPlayer>& type);

    const std::string& Source() const { return source; }
    /// A resource with its extension ("Packed/trailerVideo.mp4"), or an absolute path. Stops what was
    /// playing.
    void SetSource(std::string value);
    float Volume() const { return volume; }
    void SetVolume(float value);

    /// Opens the file in the background, so that `Play` need not wait.
    void Prepare();
    /// From the start. A file that cannot be played logs an error, and is finished at once.
    void Play();
    void Stop();

    bool IsPlaying() const { return state == State::Playing; }
    /// It played to its end, or as far as it could. `Frame` then equals `FrameCount`.
    bool IsFinished() const { return state == State::Ended || HasFailed(); }
    bool HasFailed() const { return state == State::Failed; }
    /// The number of the frame that is shown, from 1. Both are 0 until the video is first played.
    int Frame() const { return frame; }
    int FrameCount() const { return frameCount; }
    /// The frame that is shown; null before the first. It is one texture until the next `Play`.
    const Asset<Texture>& CurrentTexture() const { return texture; }

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Ended, Failed };

    /// All that is slow about starting.
    struct Opened {
        std::unique_ptr<VideoDecoder> decoder;
        Picture firstFrame;
        Asset<AudioClip> sound;
    };

    static Opened Open(std::filesystem::path file);
    void Begin(Opened opened);
    void ShowFrame(int number);
    void Finish(State end);
    void Fail(std::string_view reason);

    std::string source;
    float volume = 1;
    Asset<AudioGroup> group;

    State state = State::Stopped;
    double time = 0;
    int frame = 0, frameCount = 0;
    std::future<Opened> opening;
    std::unique_ptr<VideoDecoder> decoder;
    Asset<Texture> texture;
    std::shared_ptr<Voice> voice;
};

}  // namespace engine
