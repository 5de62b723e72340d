/*
 * Draws pseudo-random numbers from a 64-bit state that each draw moves on by a fixed step and then
 * scrambles. The free functions draw from one shared generator, made at its first use.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <cmath>

namespace engine::Random {
namespace {

Generator& Shared() {
    static Generator shared(std::chrono::system_clock::now().time_since_epoch().count());
    return shared;
}

}  // namespace

std::uint64_t Generator::NextBits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float Generator::Between(float low, float high) {
    // 24 bits fit a float exactly, and dividing by the largest of them lets both 0 and 1 occur.
    constexpr std::uint64_t steps = (1 << 24) - 1;
    return std::lerp(low, high, static_cast<float>(NextBits() & steps) / steps);
}

int Generator::Range(int low, int limit) {
    if (limit <= low) return low;
    // Counted in 64 bits, since the span may exceed an int. From -3 to 4 the count is 7, which
    // gives -3 to 3.
    const std::uint64_t count = std::int64_t{limit} - low;
    return static_cast<int>(low + static_cast<std::int64_t>(NextBits() % count));
}

void Seed(std::uint64_t seed) {
    Shared() = Generator(seed);
}

Generator Fresh() {
    return Generator(Shared().NextBits());
}

Generator Aside(std::string_view purpose) {
    // A copy is advanced, so the shared state does not move.
    Generator aside = Shared();
    for (const unsigned char letter : purpose) aside = Generator(aside.NextBits() + letter);
    return aside;
}

float Between(float low, float high) {
    return Shared().Between(low, high);
}

int Range(int low, int limit) {
    return Shared().Range(low, limit);
}

}  // namespace engine::Random
