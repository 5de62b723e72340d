/*
 * Runs an HTTP server on a thread of its own, where a quirk sees each request before the mounted
 * folder does.
 */
#include "support/QuirkyServer.h"

#include <fmt/format.h>
#include <zlib.h>

namespace tests {

QuirkyServer::QuirkyServer(const std::filesystem::path& folder, Quirk quirk) {
    // One request per connection, so that a client has to connect anew for the next.
    server.set_keep_alive_max_count(1);
    server.set_mount_point("/", folder);
    server.set_pre_routing_handler([quirk = std::move(quirk)](const auto& request, auto& answer) {
        return quirk(request, answer) ? httplib::Server::HandlerResponse::Handled
                                      : httplib::Server::HandlerResponse::Unhandled;
    });
    // Binding before the thread starts means that the port is known to Address; the loop below
    // holds the constructor until requests are taken.
    port = server.bind_to_any_port("127.0.0.1");
    serving = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

QuirkyServer::~QuirkyServer() {
    // This lets the listening call return. `serving` is declared last, so it is joined before
    // `server` is destroyed.
    server.stop();
}

std::string QuirkyServer::Address() const {
    return fmt::format("http://127.0.0.1:{}/", port);
}

std::string Gzip(std::string_view bytes) {
    constexpr int gzipWindow = 15 + 16;
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzipWindow, 8, Z_DEFAULT_STRATEGY);
    // The bound is large enough for a single deflate call to finish the stream; the unused rest is
    // cut off afterwards.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

}  // namespace tests
