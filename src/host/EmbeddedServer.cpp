/*
 * Runs a small web server on its own thread, answering from a folder and stamping replies with an
 * adjustable clock. The main thread sets the clock and the reachable flag, and the request handler
 * reads both on worker threads, which is why they are atomic. The constructor configures and binds
 * before the thread starts; the destructor stops the server and then joins the thread.
 */
#include "host/EmbeddedServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include "engine/core/Log.h"

using namespace engine;

namespace host {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr int workers = 3;
constexpr int unavailable = 503;

}  // namespace

EmbeddedServer::EmbeddedServer(const std::filesystem::path& folder)
    : server(std::make_unique<httplib::Server>()), now(DateTime::Now()) {
    // The server takes ownership of the pool.
    server->new_task_queue = [] { return new httplib::ThreadPool(workers); };
    // Stopping waits for every open connection, so none is left idle for long.
    server->set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_read_timeout(1).set_write_timeout(1);
    server->set_tcp_nodelay(true);
    // The default options would let another program share the port.
    server->set_socket_options([](socket_t) {});
    server->set_mount_point("/", folder);
    server->set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
        // Answered before the Date header is set, so an unreachable server gives away no time.
        if (!isReachable) {
            response.status = unavailable;
            return httplib::Server::HandlerResponse::Handled;
        }
        response.set_header("Date", now.load().ToHttp());
        return httplib::Server::HandlerResponse::Unhandled;
    });

    // A failed bind gives a negative number, kept as port 0. No thread is started then, which the
    // destructor recognises by the listener not being joinable.
    port = std::max(server->bind_to_any_port(loopback), 0);
    if (port == 0) {
        Log::Error("The embedded content server cannot listen on the loopback address");
        return;
    }
    listener = std::thread([this] {
        server->listen_after_bind();
        // Lets the destructor stop waiting if listening ended before it was seen running.
        hasEnded = true;
    });
}

EmbeddedServer::~EmbeddedServer() {
    if (!listener.joinable()) return;
    // A stop that came before the listening began would go unheard.
    while (!server->is_running() && !hasEnded) std::this_thread::yield();
    server->stop();
    listener.join();
}

std::string EmbeddedServer::Address() const {
    return fmt::format("http://{}:{}/", loopback, port);
}

void EmbeddedServer::AdvanceClock(std::int64_t seconds) {
    // Advances add up: 60 and then 30 put the clock 90 seconds ahead.
    lead += seconds;
    KeepTime();
}

void EmbeddedServer::KeepTime() {
    now = DateTime::Now().AddSeconds(lead);
}

}  // namespace host
