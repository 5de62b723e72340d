/*
 * Lets libsndfile read an encoded sound from memory and hands out single frames from a decoded
 * piece. The callbacks keep their place in bytePosition, while pieceStart and pieceEnd tell which
 * frames the piece holds. Frame decodes anew only when asked for one outside that range.
 */
#include "engine/audio/ClipDecoder.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include <sndfile.h>

namespace engine {
namespace {

constexpr std::int64_t framesInPiece = 1024;

}  // namespace

ClipDecoder::ClipDecoder(std::string_view encoded) : bytes(encoded) {
    static constexpr auto self = [](void* user) -> ClipDecoder& { return *static_cast<ClipDecoder*>(user); };
    SF_VIRTUAL_IO memory{.get_filelen = [](void* user) -> sf_count_t { return std::ssize(self(user).bytes); },
                         .seek = [](sf_count_t offset, int whence, void* user) -> sf_count_t {
                             ClipDecoder& decoder = self(user);
                             const std::int64_t size = std::ssize(decoder.bytes);
                             const std::int64_t base = whence == SEEK_SET   ? 0
                                                       : whence == SEEK_CUR ? decoder.bytePosition
                                                                            : size;
                             // The position stays within the bytes, because string_view::copy
                             // throws when it starts beyond their end.
                             return decoder.bytePosition = std::clamp<std::int64_t>(base + offset, 0, size);
                         },
                         .read = [](void* into, sf_count_t count, void* user) -> sf_count_t {
                             ClipDecoder& decoder = self(user);
                             const sf_count_t copied =
                                 decoder.bytes.copy(static_cast<char*>(into), count, decoder.bytePosition);
                             decoder.bytePosition += copied;
                             return copied;
                         },
                         .tell = [](void* user) -> sf_count_t { return self(user).bytePosition; }};

    // The library keeps the outcome of opening in globals.
    static std::mutex opening;
    const std::lock_guard lock(opening);
    SF_INFO info{};
    file = sf_open_virtual(&memory, SFM_READ, &info, this);
    // SF_COUNT_MAX stands for an unknown length. On this return frameCount stays 0, so Frame
    // answers silence and never reaches the file.
    if (!file || info.frames == SF_COUNT_MAX) return;
    frameCount = info.frames;
    sampleRate = info.samplerate;
    channels = info.channels;
}

ClipDecoder::~ClipDecoder() {
    if (file) sf_close(file);
}

Vec2 ClipDecoder::Frame(std::int64_t index) {
    if (index < 0 || index >= frameCount) return Vec2(0);
    if (index < pieceStart || index >= pieceEnd) DecodeFrom(index);
    // Samples are interleaved: in stereo, frame 1030 of a piece that starts at 1024 begins at
    // sample 12.
    const float* frame = &piece[(index - pieceStart) * channels];
    // The comparison serves as the index: 1 for two or more channels, and 0 for mono, which puts
    // the same sample on both sides.
    return {frame[0], frame[channels > 1]};
}

void ClipDecoder::DecodeFrom(std::int64_t index) {
    // Zeros first, so that a failed seek or a short read at the end of the sound leaves silence
    // and not the previous piece.
    piece.assign(framesInPiece * channels, 0);
    // The file already stands at pieceEnd after the previous piece, so reading in order needs no
    // seek.
    if (index == pieceEnd || sf_seek(file, index, SEEK_SET) == index)
        sf_readf_float(file, piece.data(), framesInPiece);
    pieceStart = index;
    pieceEnd = index + framesInPiece;
}

}  // namespace engine
