#pragma once

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "support/Player.h"

namespace tests {

/// A number from the environment, for the tests that can be made longer.
int FromEnvironment(const char* name, int fallback);

/// Plays at random: mostly as a reader would, so that it gets everywhere, and otherwise as nobody would.
class Monkey {
public:
    Monkey(Player& player, int seed) : player(player), chance(seed) {}

    /// Saves a random place in the story, with its chapters open, for the next start.
    void PresetSomewhere();
    void Start();
    /// The next command, chosen by what is on screen. Ends the test when the screen has no way on.
    std::string Choose();
    /// Carries out one command, and starts the game again when that has ended it.
    void Act();

    std::set<std::string> screensSeen;

private:
    template <class Items>
    auto Pick(const Items& items) {
        return items[chance.Below(static_cast<int>(std::size(items)))];
    }
    std::string Point();
    std::string Mischief();
    std::vector<Json> AwaitWayOn();

    Player& player;
    engine::Random::Generator chance;
};

}  // namespace tests
