/*
 * Adds up game time on every frame and shows it on a label, and lets a button change the speed of
 * the whole game.
 */
#include "tools/overlay/Timer.h"

#include <fmt/format.h>

#include "engine/text/Label.h"
#include "tools/model/TesterMode.h"

namespace quenby {

ENGINE_COMPONENT(Timer);

void Timer::Describe(engine::Type<Timer>& type) {
    type.Operation("ResetTimer", &Timer::ResetTimer).Operation("TimeScaleChanger", &Timer::TimeScaleChanger);
}

void Timer::SetUp() {
    if (IsOrdinaryPlayer()) Owner().Parent()->Destroy();
}

void Timer::Start() {
    textTimer = GetComponent<engine::Label>();
}

void Timer::Update() {
    timePlaying += engine::Time::Delta();
    // Fractions are cut off and neither part is padded: 125.7 seconds show as "2:5".
    const int min = static_cast<int>(timePlaying) / 60, sec = static_cast<int>(timePlaying) % 60;
    textTimer->SetText(fmt::format("{}:{}", min, sec));
}

void Timer::TimeScaleChanger() {
    engine::Time::SetScale(engine::Time::Scale() == 100 ? 1 : engine::Time::Scale() * 10);
}

}  // namespace quenby
