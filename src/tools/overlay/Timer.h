#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace quenby {

/// The tester's play clock, in game time. For any other player it removes the object that holds it.
class Timer final : public engine::Component {
public:
    static void Describe(engine::Type<Timer>& type);

    void ResetTimer() { timePlaying = 0; }
    /// Cycles through 10, 100 and 1. A screen with the app shell undoes it.
    static void TimeScaleChanger();

    void SetUp() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Label> textTimer;
    double timePlaying = 0;
};

}  // namespace quenby
