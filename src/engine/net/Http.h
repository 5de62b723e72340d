#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

struct HttpOptions {
    /// Real seconds for the whole request; 0 for no limit.
    double timeout = 15;
    /// Real seconds that may pass with nothing coming: from the request to the answer's first byte, and from
    /// each byte to the next. The client keeps this clock itself, and looks at it on every `Update`.
    double stallTimeout = 15;
    std::size_t maxBytes = 4 << 20;
};

/// The HTTP client. It speaks HTTPS to anyone, with certificates checked, and plain HTTP to this device
/// alone. It asks for every compression that it can undo, and undoes whatever compression comes, asked for
/// or not. No call but `Wait` blocks, and a request is never done before the next `Update`.
namespace Http {

[[nodiscard]] std::shared_ptr<HttpRequest> Get(std::string url, const HttpOptions& options = {});
[[nodiscard]] std::shared_ptr<HttpRequest> Head(std::string url, const HttpOptions& options = {});

/// Trusts the authorities in this file too. An empty path leaves only the system's.
void SetCaFile(std::filesystem::path file);
/// Names the app in every request from now on, such as "Quenby/25.0". Some servers refuse a request that
/// names none.
void SetUserAgent(std::string name);

/// Once a frame.
void Update();
/// How many requests are under way.
int Pending();
/// Carries the requests on until all are done or that much real time has passed.
void Wait(int milliseconds);

}  // namespace Http
}  // namespace engine
