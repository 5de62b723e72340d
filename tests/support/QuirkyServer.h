#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include <httplib.h>

namespace tests {

/// Serves a folder on a loopback port of its own while it lives, as a real web server would, but lets a quirk
/// answer any request first: it answers whether it did.
class QuirkyServer {
public:
    using Quirk = std::function<bool(const httplib::Request&, httplib::Response&)>;

    QuirkyServer(const std::filesystem::path& folder, Quirk quirk);
    ~QuirkyServer();

    std::string Address() const;

private:
    httplib::Server server;
    int port = 0;
    std::jthread serving;
};

/// The bytes as a gzip stream.
std::string Gzip(std::string_view bytes);

}  // namespace tests
