#pragma once

#include <cstdint>
#include <string_view>

/// Chance. It is seeded from the clock unless `Seed` makes the run repeatable.
namespace engine::Random {

/// A stream of its own, which gives the same numbers for a seed on every platform.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : state(seed) {}

    /// From `low` to `high`, both included.
    float Between(float low, float high);
    /// From `low` up to, but not including, `limit`; `low` when that leaves nothing.
    int Range(int low, int limit);
    /// An index into `count` things.
    int Below(int count) { return Range(0, count); }
    std::uint64_t NextBits();

private:
    std::uint64_t state;
};

void Seed(std::uint64_t seed);
/// A generator seeded from the shared one.
Generator Fresh();
/// A generator for that purpose, which follows the seed but leaves the shared one where it stands.
Generator Aside(std::string_view purpose);

/// As in `Generator`, from the shared one.
float Between(float low, float high);
int Range(int low, int limit);

}  // namespace engine::Random
