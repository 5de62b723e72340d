/*
 * Turns written story lines into speech. The constructor reads a table of voices, manners, name
 * markers and respellings; Read picks an actor's voice and cleans the words, or returns nothing
 * for a line that can't be spoken; Speak has flite say them and passes the sound through effects,
 * levelling and encoding. An Utterance carries all that varies between calls of Speak, and its
 * parts make up the cache key.
 */
#include "sound/Cast.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "core/Text.h"
#include "core/XmlFile.h"
#include "sound/Wave.h"

namespace bake {
namespace {

// The rate, quality and levels are not in the cache keys below, so changing them calls for new key
// labels.
constexpr int rate = 16000;
constexpr int quality = 1;
constexpr double level = -13;
constexpr double levelSeconds = 0.4;
/// Clears the rumble, evens out the syllables, and cuts the silence at both ends.
constexpr const char* polish =
    "highpass 80 compand 0.002,0.08 6:-70,-70,-30,-24,0,-12 -2 -90 0.004 "
    "silence 1 0.005 0.1% reverse silence 1 0.005 0.1% reverse pad 0.02 0.05";

bool IsWordCharacter(unsigned char character) {
    return std::isalnum(character) != 0;
}

bool HasWords(std::string_view text) {
    return std::ranges::any_of(text, IsWordCharacter);
}

std::string WithoutTags(std::string text) {
    // Each turn removes the first tag and searches anew; an opening bracket that is never closed
    // ends the loop and stays in the text.
    for (size_t open = 0, close = 0; (close = text.find('>', open = text.find('<'))) != text.npos;) {
        text.erase(open, close + 1 - open);
    }
    return text;
}

/// The player chooses the names, so none can be recorded. One that only addresses somebody is left out.
std::string WithoutName(const std::string& before, const std::string& after, const std::string& alone,
                        const std::string& within) {
    constexpr std::string_view pauses = ",.!?;:";
    const std::string left = Trim(before), right = Trim(after);
    const bool pauseBefore = left.empty() || pauses.find(left.back()) != pauses.npos;
    const bool pauseAfter = right.empty() || pauses.find(right.front()) != pauses.npos;
    if (!HasWords(left) && !HasWords(right)) return alone + right;
    if (!pauseBefore || !pauseAfter) return before + within + after;
    // "Yes, NAME!" becomes "Yes!", and "Yes, NAME, come" becomes "Yes, come".
    if (left.ends_with(',')) return left.substr(0, left.size() - 1) + right;
    // Drops the pauses after the name: "Stop! NAME, run" becomes "Stop! run". When nothing but
    // pauses follows, the search gives npos, and min turns that into an empty rest.
    return left + right.substr(std::min(right.size(), right.find_first_not_of(pauses)));
}

Utterance ReadVoice(const XmlFile& file, pugi::xml_node node) {
    const double pace = file.Number(node, "pace", 1);
    if (pace <= 0) file.Fail(node, "\"pace\" must be above 0");
    // Stretch is the inverse of pace: a pace of 2 gives 0.5, half the duration.
    Command options{"-voice", file.Text(node, "speaker"), "--setf",
                    fmt::format("duration_stretch={}", 1 / pace)};
    for (const auto& [attribute, feature] : {std::pair{"pitch", "mean"}, {"range", "stddev"}}) {
        if (!node.attribute(attribute)) continue;
        options = options + Command{"--setf", fmt::format("int_f0_target_{}={}", feature,
                                                          file.Number(node, attribute, 0))};
    }
    return {"", options, Split(node.attribute("effects").value())};
}

}  // namespace

Cast::Cast(const Source& table) {
    const XmlFile file(table);
    for (const pugi::xml_node node : file.Root().children()) {
        const std::string_view kind = node.name();
        if (kind == "voice") {
            voices[file.Text(node, "actor")] = ReadVoice(file, node);
        } else if (kind == "manner") {
            manners[file.Text(node, "suffix")] = Split(file.Text(node, "effects"));
        } else if (kind == "thought") {
            thoughtEffects = Split(file.Text(node, "effects"));
        } else if (kind == "name") {
            names.push_back({file.Text(node, "marker"), file.Text(node, "alone"), file.Text(node, "within")});
        } else if (kind == "say") {
            respellings[file.Text(node, "text")] = file.Text(node, "as");
        } else {
            file.Fail(node, fmt::format("unknown element <{}>", kind));
        }
    }
}

std::optional<Utterance> Cast::Read(const std::string& actor, const std::string& text) const {
    auto voice = voices.find(actor);
    Command effects;
    for (const auto& [suffix, manner] : manners) {
        // An actor's own voice wins over a suffix. With a manner for "-radio", "guard-radio"
        // borrows the voice of "guard" and gets that manner's effects.
        if (voice != voices.end() || !actor.ends_with(suffix)) continue;
        voice = voices.find(actor.substr(0, actor.size() - suffix.size()));
        effects = manner;
    }
    const std::string words = Words(text);
    if (voice == voices.end() || !HasWords(words)) return std::nullopt;
    // Looks at the original text, since Words has removed the mark from its copy.
    if (text.starts_with('#')) effects = effects + thoughtEffects;
    return Utterance{words, voice->second.fliteOptions, voice->second.soxEffects + effects};
}

std::string Cast::Words(std::string text) const {
    std::erase(text, '#');
    text = WithoutTags(text);
    for (const auto& [written, spoken] : respellings) {
        // Steps past the replacement, so that one which contains the written form is not replaced
        // again without end.
        for (size_t at = 0; (at = text.find(written, at)) != text.npos; at += spoken.size()) {
            text.replace(at, written.size(), spoken);
        }
    }
    for (const auto& [marker, alone, within] : names) {
        // Starts from the front each time, as WithoutName may shorten the text before the marker.
        // For the loop to end, neither `alone` nor `within` may contain the marker.
        for (size_t at = 0; (at = text.find(marker)) != text.npos;) {
            text = WithoutName(text.substr(0, at), text.substr(at + marker.size()), alone, within);
        }
    }
    return Trim(text);
}

Bytes Speak(const Utterance& utterance, const Cache& cache) {
    // The gain comes first to leave the effects headroom, and the polish last so that it trims the
    // finished sound.
    const Command effects = Command{"gain", "-6"} + utterance.soxEffects + Split(polish);
    Digest key("speech 2");
    for (const std::string& input : utterance.fliteOptions + effects + Command{utterance.words})
        key.Add(input);
    return cache.Fetch(key, [&] {
        const Scratch scratch;
        const std::string speech = scratch.Path("speech.wav");
        Run(Command{"flite"} + utterance.fliteOptions + Command{"-t", utterance.words, "-o", speech});
        Wave wave = Wave::FromSox(rate, 1, {speech}, effects);
        wave.Level(level, levelSeconds);
        return wave.ToOgg(quality);
    });
}

Bytes Pause(const Cache& cache) {
    return cache.Fetch(Digest("pause 2"), [] {
        // An empty input cut to 0.05 seconds, which is 800 samples at this rate.
        return Wave::FromSox(rate, 1, {"-n"}, {"trim", "0", "0.05"}).ToOgg(quality);
    });
}

}  // namespace bake
