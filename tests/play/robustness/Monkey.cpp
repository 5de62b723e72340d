/*
 * Turns seeded random draws into text commands for the game, one for each call to Act. Choose
 * either returns mischief or a wait without looking at the controls, or lets AwaitWayOn find a
 * control that leads on and taps one. All draws come from the one generator, so their number and
 * order are part of what a seed means: adding, dropping or moving a draw changes those that
 * follow.
 */
#include "play/robustness/Monkey.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "support/Reader.h"

namespace tests {
namespace {

// Json's dump quotes and escapes these before they go into a command, so the one with a line break
// still makes a command of one line.
const std::string oddTexts[]{"",
                             " ",
                             "Robin",
                             "Dwinkolm",
                             "DwinkolmGate",
                             "<b>",
                             "<sprite name=\"dog\">",
                             "****",
                             "++++",
                             "#",
                             "{}",
                             "%s%n",
                             "../../x",
                             "image_Buns",
                             "a\nb",
                             "ليلى",
                             "さくら",
                             "👩‍👧",
                             "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                             "-1",
                             "99999999999",
                             "True",
                             "Ready#Reward",
                             "NotReady#Reward",
                             "##",
                             "10#10#83",
                             "{\"revenue\":[]}"};

constexpr const char* hostMessages[]{"onCMSReady",
                                     "OnStartAdCallback",
                                     "TurnOffUserInteraction",
                                     "isActionLoadedResult",
                                     "RewardFinished",
                                     "BannerAlert",
                                     "VideoADAlert",
                                     "InterstitialStatus",
                                     "ValueFromServer",
                                     "ReturnedValueFromServer",
                                     "CurrentTime",
                                     "NativeAdsResults",
                                     "SaveToAllShared",
                                     "SetGDPR",
                                     "SetCCPA",
                                     "OnImpressionSuccess"};

// "_usa" stands twice, so it comes up in 2 of 8 picks and each of the others in 1 of 8.
constexpr const char* languages[]{"_usa", "_usa", "_de", "_ar", "_ja", "_pt", "_hi", "_ir"};
// Indexed by the chapter that PresetSomewhere draws with Below(3), so the two must change
// together.
constexpr int scenesInChapter[]{6, 9, 7};

bool IsNamed(const Json& control, std::initializer_list<std::string_view> beginnings) {
    const std::string& path = control["path"].get_ref<const std::string&>();
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path counts as the
    // name. The view points into the string held by control and must not outlive it.
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    return std::ranges::any_of(beginnings,
                               [name](std::string_view start) { return name.starts_with(start); });
}

bool MovesTheStory(const Json& control) {
    return IsNamed(control, {"ButtonNext", "ButtonEOL", "ContinueStory", "ButtonFire", "Answer_",
                             "ButtonConfirm", "ButtonPlay", "PlayBtn"});
}

/// In the story, the home button alone is no way on.
bool IsWayOn(const Json& control, std::string_view screen) {
    if (screen != "Gameplay" && screen != "ChatApp") return true;
    return MovesTheStory(control) || IsNamed(control, {"ButtonClose", "ButtonBack", "ButtonYes", "ButtonNo"});
}

std::string TapOn(const Json& control) {
    return fmt::format("tap {} {}", control["tap"][0].dump(), control["tap"][1].dump());
}

}  // namespace

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? engine::ParseInt(value) : fallback;
}

void Monkey::PresetSomewhere() {
    const int chapter = chance.Below(3);
    player.SkipFirstRun(Pick(languages));
    if (chance.Below(6) == 0) player.Preset("myname", "Dwinkolm");
    // The chapter counts from 0 and the saved keys from 1: chapter 2 marks 1 and 2 as finished,
    // and chapter 0 marks none.
    for (int earlier = 1; earlier <= chapter; ++earlier) {
        player.Preset(fmt::format("Finished_{}", earlier), "End");
        player.Preset(fmt::format("ChapterStatus_{}", earlier), 0);
    }
    player.Preset("NextScene_scene_24", Pick(std::array{"25a", "25b"}));
    Reader(player).PresetPosition(chapter, chance.Below(scenesInChapter[chapter]));
}

void Monkey::Start() {
    player.Start({"--seed", std::to_string(chance.Below(1000)), "--now", "2030-01-01T12:00:00Z"});
}

std::vector<Json> Monkey::AwaitWayOn() {
    constexpr double patienceSeconds = 30;
    std::vector<Json> controls;
    int looks = 0;
    // Each look refills the list, so after a look that passes it holds at least one control, which
    // Pick needs. A game that has ended is started again here, as mischief may have closed it.
    const auto look = [&] {
        if (!player.IsPlaying()) Start();
        controls.clear();
        std::ranges::copy_if(player.See(), std::back_inserter(controls),
                             [](const Json& object) { return object.contains("tap"); });
        if (std::ranges::any_of(controls, [&](const Json& c) { return IsWayOn(c, player.Screen()); }))
            return true;
        // A phone that has paused the game, or locked its input, lets go again.
        if (++looks == 10) {
            player.Do("resume");
            player.Try("host TurnOnUserInteraction \"\"");
        }
        return false;
    };
    player.WaitUntil("a way on", look, patienceSeconds);
    return controls;
}

std::string Monkey::Choose() {
    screensSeen.insert(player.Screen());
    const int roll = chance.Below(100);
    // Mischief does not wait for the screen to settle.
    if (roll < 22) return Mischief();
    if (roll < 36) return fmt::format("wait {}", chance.Between(0, 0.7f));

    const std::vector<Json> controls = AwaitWayOn();
    std::vector<Json> onward;
    std::ranges::copy_if(controls, std::back_inserter(onward), MovesTheStory);
    const bool isReading = player.Screen() == "Gameplay" || player.Screen() == "ChatApp";
    // In the story, 96 in 100 of these taps go to controls that move it on; elsewhere 30. The rest
    // pick from all controls, those included. With nothing onward the draw is skipped, so the
    // screen also decides how many numbers a seed uses up.
    const bool readsOn = !onward.empty() && chance.Below(100) < (isReading ? 96 : 30);
    return TapOn(Pick(readsOn ? onward : controls));
}

std::string Monkey::Mischief() {
    // Each limit is the sum of the odds so far: a roll of 58 gives "back", whose share is 59 - 55
    // = 4 in 100. Resuming outweighs pausing by 12 to 3, and "net on" outweighs "net off" by 5 to
    // 1, so spells of being paused or offline tend to be short.
    const int roll = chance.Below(100);
    if (roll < 40) return "tap " + Point();
    if (roll < 55) return fmt::format("drag {} {}", Point(), Point());
    if (roll < 59) return "back";
    if (roll < 69) return "type " + Json(Pick(oddTexts)).dump();
    if (roll < 72) return "pause";
    if (roll < 84) return "resume";
    if (roll < 92) return fmt::format("host {} {}", Pick(hostMessages), Json(Pick(oddTexts)).dump());
    if (roll < 93) return "net off";
    if (roll < 98) return "net on";
    return fmt::format("clock {}", chance.Below(100000));
}

std::string Monkey::Point() {
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated. With both draws inside the call, the same seed could give another point.
    const int x = chance.Below(1080);
    return fmt::format("{} {}", x, chance.Below(1920));
}

void Monkey::Act() {
    player.Try(Choose());
    if (!player.IsPlaying()) Start();
}

}  // namespace tests
