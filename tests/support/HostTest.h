#pragma once

#include <optional>

#include "host/DesktopHost.h"
#include "support/SceneTest.h"

namespace tests {

/// A world with the real host, a data folder, and a content server that serves `served`.
class HostTest : public SceneTest {
protected:
    HostTest();
    ~HostTest() override;

    /// Ends the run before, if any, and starts a new one on a screen of the bridge and these objects.
    void Start(std::string_view objects = {}, std::string link = {});
    /// Like `RunSeconds`, with the server answering in no time.
    void Play(double seconds);
    /// How often the host was called with that method.
    long Calls(const std::string& method) const { return std::ranges::count(calls, method); }
    std::string Events() const;

    TempFolder data, served;
    host::EmbeddedServer server{served.Path()};
    std::optional<host::DesktopHost> desktop;

private:
    std::vector<std::string> calls;
};

}  // namespace tests
