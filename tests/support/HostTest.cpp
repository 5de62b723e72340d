/*
 * Runs the desktop host inside the test's own world, with network and frames driven in step. The
 * data folder is opened before preferences load, and Start then builds the host and a screen on
 * top of both. Observed host calls gather in `calls`, which a second Start does not clear.
 */
#include "support/HostTest.h"

#include "engine/core/DataFolder.h"
#include "engine/core/DurableFile.h"
#include "engine/core/Preferences.h"
#include "engine/net/Http.h"
#include "host/EventLog.h"

using namespace engine;

namespace tests {

HostTest::HostTest() {
    DataFolder::Open(data.Path());
    Preferences::Load();
}

HostTest::~HostTest() {
    World::Quit();
    DateTime::SetClock({});
    Preferences::Unload();
    DataFolder::Close();
}

void HostTest::Start(std::string_view objects, std::string link) {
    World::Quit();
    desktop.emplace(
        host::HostOptions{.server = server.Address(), .link = std::move(link), .hasDesktop = false});
    desktop->GetActivity().Observe(
        [this](std::string_view method, const HostArguments&) { calls.emplace_back(method); });
    LoadScreen(
        R"(<object name="Bridge"><ZorvaneCMS enableDebugLog="true"/><Input/><NotificationLogic/></object>
                  <object name="Time"><InternetManager/></object>)" +
        std::string(objects));
    Play(0.2);
}

void HostTest::Play(double seconds) {
    // At 60 frames a second, 0.2 seconds become 12 frames; the network is served before each
    // frame, so that frame can use the answers.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
        Http::Wait(2000);
        Http::Update();
        RunFrames(1);
    }
}

std::string HostTest::Events() const {
    return DurableFile(host::EventLog::fileName).Read().value_or("");
}

}  // namespace tests
