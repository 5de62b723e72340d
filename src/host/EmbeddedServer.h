#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/DateTime.h"

namespace httplib {
class Server;
}

namespace host {

/// Serves a folder of static files on a free loopback port, as any web server would.
class EmbeddedServer {
public:
    /// Where it cannot listen, that is logged, and nothing answers at its address.
    explicit EmbeddedServer(const std::filesystem::path& folder);
    ~EmbeddedServer();

    std::string Address() const;
    /// While it is not, a request gets neither its file nor the time.
    void SetReachable(bool reachable) { isReachable = reachable; }
    /// Puts its clock that much further ahead of the device's.
    void AdvanceClock(std::int64_t seconds);
    /// Reads the device's clock, which only the main thread may do.
    void KeepTime();

private:
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::int64_t lead = 0;
    std::atomic<engine::DateTime> now;
    std::atomic<bool> isReachable = true, hasEnded = false;
    std::thread listener;
};

}  // namespace host
