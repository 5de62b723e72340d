/*
 * Plays the whole game without a person and reports what it costs. RunningGame steps it frame by
 * frame, timing the CPU of the game's thread apart from the painting. WholeStory taps its way
 * through the story, and sorts the frames by whether the scene was covered and by place.
 * ScreenChanges loads screens in turn and compares the memory in use early on and later.
 */
#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>

#include "app/Game.h"
#include "driver/Sight.h"
#include "engine/core/Fault.h"
#include "engine/net/Http.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Renderer.h"
#include "stage/moments/MomentHolder.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryState.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

constexpr int framesPerTap = 20;
/// A place of its own: its frames go on decoding, not on the scene.
constexpr char video[] = "a video";

/// Of the game's thread: the graphics driver paints on threads of its own.
double CpuMilliseconds() {
    // This clock stands still while the thread sleeps or waits, so waiting does not count as cost.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// "VmRSS:" is the memory in use now, and "VmHWM:" its peak.
double MemoryMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    // The word after the field's name is its size in kB. If the field is not found, the next read
    // fails too and the answer is 0.
    for (std::string word; status >> word && word != field;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// The whole game in a 720 x 1280 window. Each frame that the game would draw is made ready for painting, its
/// pictures loaded and uploaded, and then painted; the painting itself is the driver's time, not ours.
class RunningGame {
public:
    // The preferences must be written first, because the game loads them in its constructor.
    RunningGame() {
        data.Write("prefs.json", R"({"Quenby_isAppStarted": 1, "Quenby_choosenLanguage": "_usa",
            "Quenby_VoiceOverEnabled": 1})");
        game.emplace(app::Options{.dataFolder = data.Path(), .width = 720, .height = 1280},
                     app::Game::Player::Program);
        Paint();
    }

    /// Answers the milliseconds of our own CPU, the tap's included.
    double Frame(std::optional<Vec2> tap = {}) {
        // Requests under way are waited for before the clock starts, so that the network's pace
        // stays out of the figure.
        if (Http::Pending() > 0) Http::Wait(2000);
        const double start = CpuMilliseconds();
        if (tap) {
            game->GetEngine().PointerDown(*tap);
            game->GetEngine().PointerUp(*tap);
        }
        const bool isAsked = game->GetEngine().Step(1.0 / 60) != Redraw::none;
        if (isAsked) Renderer::Rehearse();
        const double spent = CpuMilliseconds() - start;
        ++frames;
        if (isAsked) Paint();
        return spent;
    }

    int frames = 0;

private:
    static void Paint() {
        Renderer::Draw();
        // Waits until the painting is done, so that none of it is left to run into the next
        // frame's time.
        glFinish();
    }

    // Declared before the game, so that the folder outlives it.
    tests::TempFolder data;
    std::optional<app::Game> game;
};

/// The worst of some figure, and where it was met.
struct Worst {
    double value = 0;
    std::string place;

    void Note(double candidate, const std::string& where) {
        // On a tie the first place stays.
        if (candidate > value) *this = {candidate, where};
    }
};

// Takes a copy, because it sorts. Of 100 values, percent 90 picks index 90, the 91st smallest;
// percent must stay below 100.
double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() * percent / 100];
}

// A screen without a cover counts as covered, so its frames stay out of the frame figures.
bool IsCovered() {
    const auto cover = FindComponent<CanvasGroup>("Canvas/Panel/TransitionCover");
    return !cover || cover->Alpha() >= 1;
}

// The order is the priority: the first control that offers a point to tap is taken, and the rest
// are not looked at.
std::optional<Vec2> WayOn() {
    for (const char* control :
         {"ButtonFire", "ContinueStory", "ButtonConfirm", "Answer_0", "ButtonEOL", "ButtonNext", "ButtonYes",
          "ButtonPlay", "PlayBtn", "ButtonOk", "ButtonClose", "ButtonBack"}) {
        if (const std::optional<Vec2> point = driver::FindTap(control)) return driver::FromTopLeft(*point);
    }
    return {};
}

void SkipChapterTimer() {
    quenby::StoryBook& book = quenby::GlobalVariables::Book();
    book.SetChapterUnlockAtIndex(book.GetCurrentNumOfChapter());
}

// Before there is a book the story is not over, so the loop also runs through the start of the
// game.
bool IsStoryOver() {
    const auto& book = quenby::GlobalVariables::storyBook;
    return book && book->GetCurrentNumOfChapter() >= book->numberOfStoryChapter;
}

bool IsVideoPlaying() {
    const auto moments = quenby::MomentHolder::instance;
    return moments && moments->videoPlayer && moments->videoPlayer->IsPlaying();
}

// A video is asked about first, because it would otherwise be counted under the screen or scene
// that it plays in.
std::string Place() {
    if (IsVideoPlaying()) return video;
    const std::string& screen = Screens::Active().name;
    return screen == "Gameplay" ? quenby::SaveManager::GetString("SceneToLoad") : screen;
}

/// Reads from the main menu to the end, taking each first answer.
void WholeStory(benchmark::State& state) {
    // At 60 frames a second this is 1000 seconds of play, a limit for a story that gets stuck.
    constexpr int mostFrames = 60000;
    Worst longestFrame, drawCalls, sceneBuild, usualFrame;
    std::map<std::string, std::vector<double>> frameTimes;
    for (auto _ : state) {
        RunningGame game;
        for (double build = 0; !IsStoryOver() && game.frames < mostFrames;) {
            if (Screens::Active().name == "Gameplay") SkipChapterTimer();
            const bool wasCovered = IsCovered();
            const double spent = game.Frame(game.frames % framesPerTap == 0 ? WayOn() : std::nullopt);
            // A frame in which the cover comes or goes counts as hidden, so the cover is looked at
            // before and after it.
            const bool isHidden = wasCovered || IsCovered();
            // Hidden frames in a row add up to one build: 5, 7 and 4 ms are noted as 5, 12 and 16,
            // and the worst keeps 16. A frame in view, or on another screen, starts again from 0.
            build = isHidden && Screens::Active().name == "Gameplay" ? build + spent : 0;
            sceneBuild.Note(build, Place());
            if (isHidden) continue;
            longestFrame.Note(spent, Place());
            drawCalls.Note(Renderer::LastStats().drawCalls, Place());
            frameTimes[Place()].push_back(spent);
        }
        for (const std::string& fault : Faults::Take()) state.SkipWithError(fault.c_str());
        if (!IsStoryOver()) state.SkipWithError(("the story stopped in " + Place()).c_str());
    }
    for (auto& [place, times] : frameTimes) {
        // The usual frame is the 90th percentile of the slowest place, with video left out because
        // it has a counter of its own.
        if (place != video) usualFrame.Note(Percentile(times, 90), place);
    }
    // If no video was played, the lookup adds an empty list, whose percentile is 0.
    state.counters = {
        {"frame_ms_p90", usualFrame.value},   {"video_frame_ms_p90", Percentile(frameTimes[video], 90)},
        {"draw_calls", drawCalls.value},      {"longest_frame_ms", longestFrame.value},
        {"scene_build_ms", sceneBuild.value}, {"peak_MiB", MemoryMiB("VmHWM:")}};
    state.SetLabel(fmt::format("worst: frame in {}, draw calls in {}, longest frame in {}, build of {}",
                               usualFrame.place, drawCalls.place, longestFrame.place, sceneBuild.place));
}
BENCHMARK(WholeStory)->Iterations(1)->Unit(benchmark::kSecond);

/// Goes round the screens, and compares the memory after a few rounds with that 200 changes later.
void ScreenChanges(benchmark::State& state) {
    const std::string_view round[]{"MainMenu", "Gameplay", "EditorCharacter", "BlogScene", "RatingScene"};
    for (auto _ : state) {
        RunningGame game;
        // Both counts are multiples of the five screens, 6 rounds and 40, so both measurements are
        // taken on the last screen, RatingScene.
        const auto change = [&](int count) {
            for (int i = 0; i < count; ++i) {
                Screens::Load(round[i % std::size(round)]);
                for (int frame = 0; frame < 40; ++frame) game.Frame();
            }
            // The game lets the allocator keep freed memory. Giving it back first leaves less of
            // it in the reading, which is to show what is still held.
            malloc_trim(0);
            return MemoryMiB("VmRSS:");
        };
        while (Screens::Active().name != "MainMenu") game.Frame();
        state.counters["before_MiB"] = change(30);
        state.counters["after_MiB"] = change(200);
    }
}
BENCHMARK(ScreenChanges)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
