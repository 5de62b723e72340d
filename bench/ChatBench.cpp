/*
 * Measures what a frame of the chat screen costs with a short history and with a long one, at rest
 * and while scrolling. LongChat writes a scene and a saved position into a temporary folder,
 * starts the game on it and steps until the chat has been replayed. ChatFrame then times a step
 * together with the preparation of its triangles.
 */
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "app/Game.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollView.h"
#include "story/model/SaveManager.h"

namespace quenby {
namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr double frameSeconds = 1.0 / 60;

void Write(const fs::path& file, std::string_view content) {
    // An ofstream makes no folders, so they must exist before the file is opened.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << content;
}

/// The whole game, in a chat that was left after many messages. One in five is a photo or a sticker.
class LongChat {
public:
    explicit LongChat(int messages) {
        WriteChat(messages);
        game.emplace(app::Options{.dataFolder = folder / "data",
                                  .resources = folder / "resources",
                                  .settings = {},
                                  .server = {},
                                  .link = {}},
                     app::Game::Player::Program);
        // The game has to reach its main menu before the scene is chosen. The limit on frames ends
        // the wait if it never does.
        for (int frame = 0; frame < 100'000 && Screens::Active().name != "MainMenu"; ++frame) Step();
        Step();
        SaveManager::SetString("ChapterToLoad", "1");
        SaveManager::SetString("SceneToLoad", "scene_5");
        Screens::Load("ChatApp");
        for (int frame = 0; frame < 120; ++frame) Step();
    }
    // The game goes first, while the folder that it was given still exists.
    ~LongChat() {
        game.reset();
        fs::remove_all(folder);
    }

    void Step() { game->GetEngine().Step(frameSeconds); }

private:
    void WriteChat(int messages) const {
        std::string chat;
        // The script holds one message more than the saved count, so the chat is not at its end
        // when it opens.
        for (int i = 0; i <= messages; ++i) {
            const int line = i % 10 == 3 ? 3 : i % 10 == 7 ? 4 : 1 + i % 2;
            chat += fmt::format(R"({}{{"actor": "{}", "text": {}}})", i ? "," : "", i % 5 ? "Mirsel" : "Me",
                                line);
        }
        Write(folder / "resources/XML/1/JSON/scene_5.json", R"({"chat": [)" + chat + "]}");
        for (const char* language : {"_usa", "_eng"}) {
            Write(folder / "resources/XML/1" / language / "scene_5.txt",
                  "On my way\nThe ferry is late again, so start the rehearsal without "
                  "me\nimage_Buns\nsticker_heart");
        }
        Write(folder / "data/scene_5.json",
              fmt::format(R"({{"answers": [], "messagesCount": {}}})", messages));
    }

    // The process number keeps runs at the same time out of each other's files.
    fs::path folder = fs::temp_directory_path() / fmt::format("quenby-chat-bench-{}", getpid());
    std::optional<app::Game> game;
};

/// A frame up to its triangles. Painting them costs the same for any length, and would hide the difference.
void ChatFrame(benchmark::State& state, bool scrolls) {
    LongChat chat(static_cast<int>(state.range(0)));
    const Ref<Object> messages = Find("Thread/Content/Messages");
    if (!messages || messages->ChildCount() != state.range(0))
        return state.SkipWithError("the chat was not replayed");

    // Up and down over the last twenty messages, which are the same in every chat.
    const Ref<Object> content = messages->Parent();
    const Vec2 bottom = content->AnchoredPosition();
    int frame = 0;
    for (auto _ : state) {
        // The offset moves by 30 a frame: 1770 at frame 1, 0 at frame 60 and 1800 at frame 120,
        // where the swing starts again. The 6000 iterations make 50 whole swings.
        if (scrolls) content->SetAnchoredPosition(bottom - Vec2(0, 30 * std::abs(++frame % 120 - 60)));
        chat.Step();
        Renderer::Rehearse();
    }
    state.counters["triangles"] = Renderer::LastStats().triangles;
}

BENCHMARK_CAPTURE(ChatFrame, AtRest, false)
    ->Arg(20)
    ->Arg(1000)
    ->Iterations(6000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChatFrame, Scrolling, true)
    ->Arg(20)
    ->Arg(1000)
    ->Iterations(6000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quenby
