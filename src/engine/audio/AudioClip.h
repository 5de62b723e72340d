#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"

namespace engine {

/// A sound. It stays encoded, and is decoded piece by piece while it is heard.
class AudioClip {
public:
    AudioClip(std::string name, std::string bytes, std::string origin);

    /// "Audio/Bell" is the resource "Audio/Bell.ogg".
    static Asset<AudioClip> Load(std::string_view path);
    /// The same, but a missing resource gives null.
    static Asset<AudioClip> Find(std::string_view path);
    /// A sound that is missing plays as nothing.
    static Asset<AudioClip> StandIn(std::string_view) { return nullptr; }
    /// `origin` names the sound in errors.
    static Asset<AudioClip> FromBytes(std::string name, std::string bytes, std::string origin = {});

    /// The file's name, without folder or extension.
    const std::string& Name() const { return name; }
    /// In seconds. A clip that cannot be decoded logs an error and has no length.
    double Length() const;
    const std::string& Bytes() const { return bytes; }

private:
    std::string name, bytes, origin;
    mutable std::optional<double> length;
};

}  // namespace engine
