#pragma once

#include <functional>

#include "engine/scene/Routine.h"

namespace host {

class Loop;

/// The ad action "Reward": a short clip over the game. It is ready while the content server answers.
class RewardedVideo {
public:
    explicit RewardedVideo(Loop& loop) : loop(loop) {}

    void CheckReady(std::function<void(bool isReady)> done);
    /// Does nothing while one is under way.
    void Start();

private:
    engine::Routine Play();
    void Refuse();

    Loop& loop;
    bool isUnderWay = false;
};

}  // namespace host
