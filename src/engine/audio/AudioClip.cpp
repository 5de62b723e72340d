/*
 * Finds encoded sounds among the resources and keeps their bytes undecoded. Load and FromBytes
 * lead to the same kind of clip, and only Length runs a decoder here, once at most for each clip
 * that it measures.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include "engine/audio/ClipDecoder.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::string bytes, std::string origin)
    : name(std::move(name)), bytes(std::move(bytes)), origin(std::move(origin)) {}

Asset<AudioClip> AudioClip::Load(std::string_view path) {
    Asset<AudioClip> clip = Find(path);
    // Load is for sounds that must exist; callers that can do without use Find and test for null.
    if (!clip) throw Fault(fmt::format("there is no sound \"{}.ogg\"", path));
    return clip;
}

Asset<AudioClip> AudioClip::Find(std::string_view path) {
    const auto file = Resources::Find(fmt::format("{}.ogg", path));
    if (!file) return nullptr;
    // The native path is the key for sharing. A file that cannot be read still gives a clip, one
    // without bytes.
    return SharedAsset<AudioClip>(
        file->native(), [&file] { return FromBytes(file->stem(), ReadFile(*file).value_or(""), *file); });
}

Asset<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes, std::string origin) {
    // This must come before the name is moved away.
    if (origin.empty()) origin = name;
    return std::make_shared<AudioClip>(std::move(name), std::move(bytes), std::move(origin));
}

double AudioClip::Length() const {
    if (!length) {
        const ClipDecoder decoder(bytes);
        // 96000 frames at a rate of 48000 make 2 seconds. A result of 0 is kept too, so the error
        // is logged once.
        length = static_cast<double>(decoder.FrameCount()) / decoder.SampleRate();
        if (*length == 0) Log::Error(fmt::format("{}: the sound cannot be decoded", origin));
    }
    return *length;
}

}  // namespace engine
