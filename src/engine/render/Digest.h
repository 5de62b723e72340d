/*
 * Folds 64-bit words, or the raw bytes of items, into one number that depends on their order and
 * length.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

namespace engine {

/// A quick fingerprint, for telling whether something has changed. Not proof against anyone who tries.
class Digest {
public:
    void Add(std::uint64_t word) {
        // The factor is odd, so the product loses nothing; the shift then lets high bits reach the
        // low ones.
        value = (value ^ word) * 0x9e3779b97f4a7c15;
        value ^= value >> 29;
    }
    template <class T>
    void AddBytes(std::span<const T> items) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
        const std::size_t size = items.size_bytes();
        std::size_t at = 0;
        for (std::uint64_t word; at + sizeof word <= size; at += sizeof word) {
            std::memcpy(&word, bytes + at, sizeof word);
            Add(word);
        }
        // Ten bytes add one whole word, the last two padded with zeros, then the size, which tells
        // padding from real zeros.
        std::uint64_t rest = 0;
        std::memcpy(&rest, bytes + at, size - at);
        Add(rest);
        Add(size);
    }
    std::uint64_t Value() const { return value; }

private:
    std::uint64_t value = 0x243f6a8885a308d3;
};

}  // namespace engine
