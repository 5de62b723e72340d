/*
 * Mixes all voices into stereo blocks and keeps them moving whether or not there is a device. With
 * an open device, SDL calls Feed on a thread of its own; without one, Update either renders into a
 * buffer for a listener or skips the voices ahead by the real time passed. Open works in the
 * background, and Update picks up its result. The list of voices is shared between these threads
 * and guarded by the lock in Mix.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <future>
#include <mutex>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/audio/Voice.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace engine::AudioDevice {
namespace {

constexpr Uint16 framesInBlock = 1024;

/// The voices that sound. The lock is only held over the list, so a frame never waits for decoding.
class Mix {
public:
    void Add(std::shared_ptr<Voice> voice) {
        const std::lock_guard lock(mutex);
        voices.push_back(std::move(voice));
    }

    /// Drops the voices for which `goesOn` answers false.
    template <class Visit>
    void ForEach(Visit goesOn) {
        // This walks a copy, whose shared pointers keep the voices alive without the lock. A voice
        // added meanwhile has its turn in the next walk.
        for (const std::shared_ptr<Voice>& voice : Voices()) {
            if (goesOn(*voice)) continue;
            const std::lock_guard lock(mutex);
            // Erases by pointer, as positions may have changed since the copy was made.
            std::erase(voices, voice);
        }
    }

    void Render(std::span<Vec2> block) {
        std::ranges::fill(block, Vec2(0));
        ForEach([block](Voice& voice) { return voice.MixInto(block); });
        // Several voices together can exceed the range: 1.3 becomes 1.
        for (Vec2& frame : block) frame = glm::clamp(frame, -1.f, 1.f);
    }

private:
    std::vector<std::shared_ptr<Voice>> Voices() {
        const std::lock_guard lock(mutex);
        return voices;
    }

    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> voices;
};

Mix mix;
// Valid from Open until Update or Close takes the result.
std::future<SDL_AudioDeviceID> opening;
SDL_AudioDeviceID output = 0;
// Remembered here because it may be set before there is a device.
bool isPaused = false;

bool isListening = false;
std::vector<Vec2> heard;
double framesOwed = 0;

void Feed(void*, Uint8* stream, int bytes) {
    // A frame is two floats, 8 bytes, so 8192 bytes are 1024 frames.
    mix.Render({reinterpret_cast<Vec2*>(stream), bytes / sizeof(Vec2)});
}

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA would print a screenful of complaints.
void HushDriver() {
    // The lookup at run time avoids linking to ALSA; where the function is not loaded, nothing
    // happens.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&IgnoreComplaint))>(setHandler)(IgnoreComplaint);
}

/// Starts the audio driver alone: the subsystem calls share their counts with the window's thread.
SDL_AudioDeviceID OpenOutput() {
    HushDriver();
    const SDL_AudioSpec format{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = framesInBlock,
                               .callback = Feed};
    const SDL_AudioDeviceID opened =
        SDL_AudioInit(nullptr) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
    if (opened) return opened;
    Log::Warning(fmt::format("There is no sound device: {}", SDL_GetError()));
    SDL_AudioQuit();
    return 0;
}

void RenderLoopback() {
    framesOwed += static_cast<double>(Time::RealDelta()) * sampleRate;
    const auto frames = static_cast<std::size_t>(framesOwed);
    if (frames == 0) return;
    // The fraction is carried over: if each update is worth 800.6 frames, the first renders 800
    // and the second 801.
    framesOwed -= static_cast<double>(frames);
    heard.resize(heard.size() + frames);
    mix.Render(std::span(heard).last(frames));
}

}  // namespace

void Open() {
    // Does nothing while a device is open or opening; after a failure it may be called again.
    if (!output && !opening.valid()) opening = std::async(std::launch::async, OpenOutput);
}

void Close() {
    // Waits for an opening under way, whose device would otherwise stay open.
    if (opening.valid()) output = opening.get();
    if (output) {
        // No callback runs once this returns, so the voices can then be dropped.
        SDL_CloseAudioDevice(std::exchange(output, 0));
        SDL_AudioQuit();
    }
    mix.ForEach([](Voice&) { return false; });
    StopListening();
}

void Update() {
    mix.ForEach([](Voice& voice) {
        voice.PublishGain();
        return true;
    });
    // A wait of zero only asks, so the frame does not stall on a slow driver.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        output = opening.get();
        // SDL opens devices paused, so this call is what starts the sound.
        SetPaused(isPaused);
    }
    if (output) return;
    if (isListening) return RenderLoopback();
    // Voices go on unheard, so that they still come to their end.
    mix.ForEach([](Voice& voice) { return voice.Skip(Time::RealDelta()); });
}

void SetPaused(bool paused) {
    isPaused = paused;
    if (output) SDL_PauseAudioDevice(output, paused);
}

void StartListening() {
    isListening = true;
}

std::vector<float> TakeHeard() {
    std::vector<float> samples;
    samples.reserve(heard.size() * 2);
    // Two samples per frame, x before y. The exchange empties the buffer, so each frame is handed
    // out once.
    for (const Vec2 frame : std::exchange(heard, {})) samples.insert(samples.end(), {frame.x, frame.y});
    return samples;
}

void StopListening() {
    isListening = false;
    heard = {};
}

void Add(std::shared_ptr<Voice> voice) {
    mix.Add(std::move(voice));
}

}  // namespace engine::AudioDevice
