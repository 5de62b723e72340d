/*
 * Runs a row of seeded lives, each with a fresh Player and Monkey, and prints the screens that
 * they reached between them.
 */
#include <iostream>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "play/robustness/Monkey.h"

namespace tests {
namespace {

constexpr int actionsInALife = 500;

/// Each life has a seed of its own, so one that fails is repeated with QUENBY_SEED.
TEST(Monkey, MeetsNoFaultAndNoScreenWithoutAWayOn) {
    const int firstSeed = FromEnvironment("QUENBY_SEED", 0);
    // Whole lives only: 3000 actions make 6, 3400 also make 6, and fewer than 500 make none.
    const int lives = FromEnvironment("QUENBY_ACTIONS", 3000) / actionsInALife;
    std::set<std::string> screens;
    for (int seed = firstSeed; seed < firstSeed + lives; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Player player;
        Monkey monkey(player, seed);
        // Seeds that are multiples of 10 start with nothing preset, so the first run is played
        // too.
        if (seed % 10 != 0) monkey.PresetSomewhere();
        monkey.Start();
        EXPECT_NO_THROW({
            for (int action = 0; action < actionsInALife; ++action) {
                monkey.Act();
                if (action % 100 == 99) player.Do("shot " + (player.files.Path() / "frame.png").string());
            }
        });
        screens.merge(monkey.screensSeen);
    }
    std::cout << fmt::format("Screens seen: {}\n", fmt::join(screens, ", "));
}

}  // namespace
}  // namespace tests
