/*
 * Checks that seeding makes the generators handed out afterwards repeat, and that draws keep to
 * their bounds.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Random.h"

namespace engine {
namespace {

using namespace testing;

TEST(Random, ASeedRepeatsTheRunAndFreshGeneratorsDiffer) {
    Random::Seed(7);
    const auto first = Random::Fresh().NextBits();
    EXPECT_NE(Random::Fresh().NextBits(), first);
    Random::Seed(7);
    EXPECT_EQ(Random::Fresh().NextBits(), first);
}

TEST(Random, DrawsFillTheirRangeAndStayInIt) {
    Random::Generator generator(1);
    std::set<int> whole, rounded;
    for (int i = 0; i < 200; ++i) {
        whole.insert(generator.Range(-1, 2));
        // Truncation sorts 3.5 up to 5.5 into 3, 4 and 5; the narrowest of these takes a quarter
        // of the range, so 200 draws are ample.
        rounded.insert(static_cast<int>(generator.Between(3.5f, 5.5f)));
    }
    EXPECT_THAT(whole, ElementsAre(-1, 0, 1));
    EXPECT_THAT(rounded, ElementsAre(3, 4, 5));
    EXPECT_EQ(generator.Below(0), 0);
}

}  // namespace
}  // namespace engine
