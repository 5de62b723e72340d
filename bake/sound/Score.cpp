/*
 * Renders an ABC score to a seamless Ogg loop, by way of abc2midi, fluidsynth and Wave. All of it
 * runs inside the cache's callback, under the key from ScoreKey.
 */
#include "sound/Score.h"

#include <cstdio>

#include "core/Error.h"
#include "core/Text.h"
#include "sound/Midi.h"
#include "sound/Wave.h"

namespace bake {
namespace {

constexpr int rate = 32000;
constexpr int quality = 3;
constexpr double level = -22;
constexpr double levelSeconds = 3;

/// abc2midi goes on after a fault, and even a warning (a bar of the wrong length) spoils a loop.
void ThrowFirstComplaint(const Source& score, const std::string& printed) {
    for (const std::string& text : Split(printed, "\n")) {
        if (!text.starts_with("Error") && !text.starts_with("Warning")) continue;
        int line = 1;
        // "Warning in line-char 7-3 : text" gives 7. Where the pattern doesn't match, the line
        // stays 1.
        std::sscanf(text.c_str(), "%*s in line-char %d", &line);
        throw SourceError(score.location, line, Trim(text.substr(text.find(':') + 1)));
    }
}

}  // namespace

// The settings above and fluidsynth's options are not part of the key. Change the first string
// along with them, or loops made the old way keep their key.
Digest ScoreKey(const Source& score) {
    return Digest("score 2").Add(QUENBY_SOUND_FONT).Add(score.bytes);
}

Bytes PlayScore(const Source& score, const Cache& cache) {
    return cache.Fetch(ScoreKey(score), [&] {
        const Scratch scratch;
        const std::string midi = scratch.Path("score.mid");
        ThrowFirstComplaint(score, Run({"abc2midi", scratch.Write("score.abc", score.bytes), "-o", midi}));
        // The length comes from the notes, because the rendered sound goes on while the last ones
        // ring. Loop then folds that rest into the start.
        const double seconds = MidiSeconds(ReadFile(midi));
        Run({"fluidsynth",
             "--no-midi-in",
             "--no-shell",
             "--quiet",
             "--gain=0.3",
             "--chorus=no",
             "-o",
             "synth.reverb.room-size=0.65",
             "-o",
             "synth.reverb.damp=0.4",
             "-o",
             "synth.reverb.width=0.8",
             "-o",
             "synth.default-soundfont=",
             "--sample-rate=" + std::to_string(rate),
             "--audio-file-type=raw",
             "--audio-file-format=float",
             "--fast-render=" + scratch.Path("score.raw"),
             QUENBY_SOUND_FONT,
             midi});

        // Raw output has no header, so rate, stereo and float must agree with the options above.
        Wave wave(rate, 2, scratch.Read("score.raw"));
        wave.Loop(seconds);
        wave.Level(level, levelSeconds);
        return wave.ToOgg(quality);
    });
}

}  // namespace bake
