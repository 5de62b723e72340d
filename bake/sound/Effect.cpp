/*
 * Turns a text recipe into one mono Ogg sound. SynthesiseEffect splits each line at its first
 * colon and hands both halves to a Mix, which has sox make a layer and adds copies of it to a
 * single growing wave. Order matters for "all", which treats just what was mixed above it, while
 * "level" and "loop" are kept until Finish. A fault in a line is thrown again as a SourceError
 * with the line's number.
 */
#include "sound/Effect.h"

#include <cmath>
#include <optional>
#include <random>
#include <sstream>

#include <fmt/core.h>

#include "core/Error.h"
#include "core/Text.h"
#include "sound/Wave.h"

namespace bake {
namespace {

using Words = std::vector<std::string>;

constexpr int rate = 44100;
constexpr int quality = 3;
constexpr double levelSeconds = 0.1;
/// Each layer is mixed in this far down, so that sox does not clip their sum.
constexpr double headroom = -18;
constexpr double longestSeconds = 60;

// A NaN fails both comparisons, so it is refused like a word that is no number.
double Number(const std::string& word, double least, double most) {
    const std::optional<double> number = ParseNumber(word);
    if (number && *number >= least && *number <= most) return *number;
    throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", word, least, most));
}

double Seconds(const std::string& word) {
    return Number(word, 0, longestSeconds);
}

Wave Layer(const Words& effects) {
    // The input is sox's null file, which has no end, and a synth length of 0 means "as long as
    // the input": such a layer would never finish.
    if (effects.size() < 2 || effects[0] != "synth" || Seconds(effects[1]) == 0) {
        throw std::runtime_error("a layer begins with \"synth SECONDS\"");
    }
    return Wave::FromSox(rate, 1, {"-r", std::to_string(rate), "-n"}, effects);
}

class Mix {
public:
    void Follow(const Words& head, const Words& effects) {
        const std::string& verb = head[0];
        const bool overSpan = head.size() == 6 && head[2] == "from" && head[4] == "to";
        if (verb == "at" && head.size() > 1) {
            At(Layer(effects), {head.begin() + 1, head.end()});
        } else if (verb == "every" && overSpan) {
            Every(Layer(effects), Number(head[1], 0.001, longestSeconds), Seconds(head[3]), Seconds(head[5]));
        } else if (verb == "scatter" && overSpan) {
            Scatter(Layer(effects), Number(head[1], 1, 10000), Seconds(head[3]), Seconds(head[5]));
        } else if (verb == "all" && head.size() == 1) {
            wave = wave.Through(effects);
        } else if (verb == "level" && head.size() == 2) {
            level = Number(head[1], -60, 0);
        } else if (verb == "loop" && head.size() == 2) {
            loopSeconds = Seconds(head[1]);
        } else {
            throw std::runtime_error("expected at, every, scatter, all, level or loop, with their numbers");
        }
    }

    Bytes Finish() {
        // The length is settled before levelling, since folding the tail into the start changes
        // the peak and the loudness.
        loopSeconds ? wave.Loop(*loopSeconds) : wave.TrimTail();
        wave.Level(level, levelSeconds);
        return wave.ToOgg(quality);
    }

private:
    void At(const Wave& layer, const Words& times) {
        for (const std::string& time : times) {
            // "0.5@-6" lands at 0.5 s with -18 - 6 = -24 dB. Without a mark, the whole word is the
            // time.
            const size_t mark = time.find('@');
            const double gain = mark == time.npos ? 0 : Number(time.substr(mark + 1), -60, 12);
            wave.Add(layer, Seconds(time.substr(0, mark)), headroom + gain, 1);
        }
    }

    void Every(const Wave& layer, double period, double from, double to) {
        // Working from the count keeps rounding from piling up. The end is left out: every 0.5
        // from 1 to 2 gives 1 and 1.5.
        for (int count = 0; from + count * period < to; ++count)
            wave.Add(layer, from + count * period, headroom, 1);
    }

    /// Like debris: dense and loud at first, then thinning out, and each a little higher or lower.
    void Scatter(const Wave& layer, double count, double from, double to) {
        for (int index = 0; index < count; ++index) {
            // The power crowds the early part: halfway through the count, progress is about
            // 0.5^1.5 = 0.35.
            const double progress = std::pow((index + Chance()) / count, 1.5);
            const double gain = headroom - 8 * Chance() - 18 * progress * progress;
            wave.Add(layer, std::lerp(from, to, progress), gain, std::exp2(Chance() - 0.5));
        }
    }

    double Chance() { return static_cast<double>(random()) / static_cast<double>(random.max()); }

    Wave wave{rate, 1};
    double level = -16;
    std::optional<double> loopSeconds;
    // Starts from the fixed default seed, so a recipe scatters alike in every run.
    std::mt19937 random;
};

}  // namespace

Bytes SynthesiseEffect(const Source& recipe) {
    Mix mix;
    std::istringstream lines(recipe.bytes);
    int number = 1;
    // The number is raised in the loop's own step, so that blank and comment lines count too.
    for (std::string line; std::getline(lines, line); ++number) {
        const size_t colon = line.find(':');
        const Words head = Split(line.substr(0, colon));
        if (head.empty() || head[0].starts_with('#')) continue;
        try {
            mix.Follow(head, colon == line.npos ? Words{} : Split(line.substr(colon + 1)));
        } catch (const std::exception& error) {
            throw SourceError(recipe.location, number, error.what());
        }
    }
    return mix.Finish();
}

}  // namespace bake
