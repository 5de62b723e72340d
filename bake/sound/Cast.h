#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Cache.h"
#include "core/Process.h"
#include "core/Sources.h"

namespace bake {

/// A line, ready to be spoken.
struct Utterance {
    std::string words;
    Command fliteOptions;
    Command soxEffects;
};

/// The table of voices: who sounds how, and how the story's text is read aloud.
class Cast {
public:
    explicit Cast(const Source& table);

    /// None for an actor without a voice, or a text without words.
    std::optional<Utterance> Read(const std::string& actor, const std::string& text) const;

private:
    struct Name {
        std::string marker, alone, within;
    };

    std::string Words(std::string text) const;

    std::map<std::string, Utterance> voices;
    /// Sox effects, by the ending of the actor's name.
    std::map<std::string, Command> manners;
    Command thoughtEffects;
    std::vector<Name> names;
    std::map<std::string, std::string> respellings;
};

/// Mono Ogg, levelled to stand over the music.
Bytes Speak(const Utterance& utterance, const Cache& cache);
/// A clip of a moment's silence.
Bytes Pause(const Cache& cache);

}  // namespace bake
