/*
 * Averages the frame rate over an interval and writes it to the label on the same object, with the
 * scene or screen name below. LateUpdate gathers the figures and Refresh shows and clears them.
 */
#include "tools/overlay/FrameRateOverlay.h"

#include <fmt/format.h>

#include "engine/text/Label.h"
#include "story/model/StoryState.h"
#include "tools/model/TesterMode.h"

namespace quenby {
namespace {

engine::Color ColorOf(float rate) {
    if (rate < 15) return {1, 0, 0, 1};
    if (rate < 25) return {1, 235 / 255.f, 4 / 255.f, 1};
    return {0, 1, 0, 1};
}

}  // namespace

ENGINE_COMPONENT(FrameRateOverlay);

void FrameRateOverlay::Describe(engine::Type<FrameRateOverlay>& type) {
    type.Field("updateInterval", &FrameRateOverlay::updateInterval)
        .Field("autoPlayBtn", &FrameRateOverlay::autoPlayBtn);
}

void FrameRateOverlay::Start() {
    timeleft = updateInterval;
    textFPS = GetComponent<engine::Label>();
    sceneName = engine::Screens::Active().name;
    if (IsOrdinaryPlayer()) return Owner().Destroy();
    const auto& book = GlobalVariables::storyBook;
    // Without a book or a current scene the number stays empty until shouldUpdateWithScene brings
    // one.
    if (const auto scene = book ? book->GetCurrentScene() : nullptr) sceneNumber = scene->nameScene;
}

void FrameRateOverlay::LateUpdate() {
    const float frameTime = engine::Time::Delta();
    if (frameTime <= 0) return;  // The app is in the background.
    timeleft -= frameTime;
    // Delta is in game time, so the scale cancels out: at scale 10, a frame of 0.02 real seconds
    // has a delta of 0.2, and 10 / 0.2 gives 50.
    accum += engine::Time::Scale() / frameTime;
    ++frames;
    if (timeleft <= 0) Refresh();
}

void FrameRateOverlay::Refresh() {
    if (!shouldUpdateWithScene.empty()) sceneNumber = std::exchange(shouldUpdateWithScene, {});
    // The mean of the single rates. LateUpdate counts a frame before calling this, so the divisor
    // is at least 1.
    const float rate = std::exchange(accum, 0) / static_cast<float>(std::exchange(frames, 0));
    const std::string& screen = engine::Screens::Active().name;
    const bool playsStory = screen == "Gameplay" || screen == "ChatApp";
    textFPS->SetText(fmt::format("{:.2f} FPS\n{}", rate, playsStory ? sceneNumber : sceneName));
    textFPS->SetColor(ColorOf(rate));
    timeleft = updateInterval;
}

void FrameRateOverlay::OnDestroy() {
    if (autoPlayBtn) autoPlayBtn->Destroy();
}

}  // namespace quenby
