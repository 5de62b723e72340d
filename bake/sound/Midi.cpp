/*
 * Works out how long a MIDI file plays without playing it. MidiSeconds reads the header, walks
 * every track with one shared Reader, and turns the longest track's ticks into seconds by the
 * tempo found on the way.
 */
#include "sound/Midi.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int metaEvent = 0xff;
constexpr int tempoEvent = 0x51;

struct Reader {
    const Bytes& bytes;
    size_t at = 0;

    // The bounds check of at() makes a cut-off file throw.
    int Peek() const { return static_cast<unsigned char>(bytes.at(at)); }

    long Fixed(long size) {
        long number = 0;
        for (; size > 0; --size, ++at) number = number << 8 | Peek();
        return number;
    }

    // Seven bits a byte, with the high bit set on all but the last: 0x81 0x48 is 128 + 72 = 200.
    long Variable() {
        long number = 0;
        while (Peek() & 0x80) number = number << 7 | (Fixed(1) & 0x7f);
        return number << 7 | Fixed(1);
    }
};

/// Returns the track's length in ticks.
long ReadTrack(Reader& reader, long& microsecondsPerBeat) {
    reader.Fixed(4);
    const long size = reader.Fixed(4);
    long ticks = 0, status = 0;
    for (const size_t end = reader.at + size; reader.at < end;) {
        ticks += reader.Variable();
        // A data byte here means running status: the event reuses the last status byte.
        if (reader.Peek() & 0x80) status = reader.Fixed(1);
        if (status < 0xf0) {
            const bool oneDataByte = status >= 0xc0 && status < 0xe0;
            reader.at += oneDataByte ? 1 : 2;
            continue;
        }
        const bool isTempo = status == metaEvent && reader.Fixed(1) == tempoEvent;
        const long length = reader.Variable();
        if (isTempo && ticks > 0) throw std::runtime_error("a loop keeps one tempo");
        // Reads through a copy, so that the skip below is the same for every event.
        if (isTempo) microsecondsPerBeat = Reader(reader).Fixed(length);
        reader.at += length;
    }
    return ticks;
}

}  // namespace

double MidiSeconds(const Bytes& midi) {
    constexpr size_t trackCountOffset = 10;
    Reader reader{midi, trackCountOffset};
    const long tracks = reader.Fixed(2);
    const auto ticksPerBeat = static_cast<double>(reader.Fixed(2));
    long ticks = 0, microsecondsPerBeat = 500'000;
    for (long track = 0; track < tracks; ++track)
        ticks = std::max(ticks, ReadTrack(reader, microsecondsPerBeat));
    // At 480 ticks a beat, 1910 ticks are 3.98 beats, rounded to 4.
    const double beats = std::round(2 * static_cast<double>(ticks) / ticksPerBeat) / 2;
    return beats * static_cast<double>(microsecondsPerBeat) / 1e6;
}

}  // namespace bake
