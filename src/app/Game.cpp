#include "app/Game.h"

#include <malloc.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerFile.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/net/Http.h"
#include "engine/scene/Screens.h"
#include "engine/scene/World.h"
#include "host/DesktopHost.h"
#include "story/navigation/BrokenScreenNotice.h"

namespace app {
namespace {

void OpenFiles(const Options& options) {
    std::vector<std::filesystem::path> folders{engine::ProgramFolder() / "resources"};
    if (!options.resources.empty()) folders.insert(folders.begin(), options.resources);
    engine::Resources::Configure(std::move(folders), "Quenby");
    engine::Settings::Load(options.settings);
    engine::Http::SetCaFile(engine::Settings::GetPath("trustedAuthorities"));
    engine::Http::SetUserAgent("Quenby/" + engine::Settings::GetString("appVersion"));
    engine::DataFolder::Open(options.dataFolder);
    engine::PlayerFile::FinishStep();
    engine::Preferences::Load();
}

/// Fresh pages from the system cost more than loading a picture into them, so freed memory is kept for the
/// next picture, in one pool for all threads. A large picture's block has pages of its own, given back when
/// it is freed: the hole that it would leave in the pool seldom fits the next one, and the pool grew around
/// such holes.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int ownPagesFrom = 2 << 20;
    constexpr int keptAtTheTop = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, ownPagesFrom);
    mallopt(M_TRIM_THRESHOLD, keptAtTheTop);
    mallopt(M_ARENA_MAX, 1);
#endif
}

void ShowFirstScreen() {
    engine::Screens::Configure({"Screens", "Stages"}, {"Loading", "MainMenu"});
    quenby::LeadOnFromBrokenScreens();
    engine::Screens::Load(0);
    engine::World::EndFrame();
}

}  // namespace

Game::Game(const Options& options, Player player) {
    if (options.log) engine::Log::KeepOn();
    KeepFreedMemory();
    OpenFiles(options);
    engine = std::make_unique<engine::Engine>(engine::WindowOptions{.title = "Quenby",
                                                                    .width = options.width,
                                                                    .height = options.height,
                                                                    .offscreen = player == Player::Program});
    host = std::make_unique<host::DesktopHost>(host::HostOptions{
        .server = options.server.empty() ? engine::Settings::GetString("contentServer") : options.server,
        .link = options.link,
        .hasDesktop = player == Player::Person});
    ShowFirstScreen();
}

Game::~Game() {
    // The game may still call its host as it quits.
    engine.reset();
    host.reset();
    engine::DataFolder::Close();
}

}  // namespace app
