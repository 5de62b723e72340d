/*
 * Defines a loadable record whose one described field, "audio", fills the vector of clips that the
 * caller of Load then reads.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace quenby {

/// An authored list of clips.
struct AudioClipContainer {
    static void Describe(engine::Type<AudioClipContainer>& type) {
        type.Field("audio", &AudioClipContainer::audio);
    }
    static engine::Asset<AudioClipContainer> Load(std::string_view path) {
        return engine::LoadRecord<AudioClipContainer>(path);
    }

    std::vector<engine::Asset<engine::AudioClip>> audio;
};

}  // namespace quenby
