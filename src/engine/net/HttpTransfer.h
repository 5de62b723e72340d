#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/net/Http.h"

namespace engine {

/// What every request carries: the authorities it trusts, and the name it gives.
struct Identity {
    const std::filesystem::path& caFile;
    const std::string& userAgent;
};

/// Carries out one request, redirects included, and fills in its answer.
class HttpTransfer {
public:
    HttpTransfer(CURLM* multi, std::weak_ptr<HttpRequest> request, const HttpOptions& options, bool wantsBody,
                 const Identity& identity);
    HttpTransfer(const HttpTransfer&) = delete;
    ~HttpTransfer();

    void Begin(const std::string& url);
    bool Owns(const CURL* handle) const { return handle == easy; }
    /// The library is done with the present address.
    void End(CURLcode result);
    /// Brings the request up to date, and answers whether it is still wanted and under way.
    bool Publish();

private:
    static std::size_t ReceiveBody(char* data, std::size_t, std::size_t size, void* self);
    static std::size_t ReceiveHeader(char* data, std::size_t, std::size_t size, void* self);
    template <class T>
    T Info(CURLINFO what) const;
    void Finish(std::string error);
    /// Ends the transfer when nothing has come for too long.
    void CheckForStall();

    CURLM* multi;
    CURL* easy;
    std::weak_ptr<HttpRequest> request;
    HttpRequest answer;
    std::size_t maxBytes;
    std::chrono::duration<double> stallTimeout;
    /// When the request went out, or the last byte of its answer came.
    std::chrono::steady_clock::time_point lastMoved;
    int redirects = 0;
    bool isSecure = false;
    bool isTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = "";
};

}  // namespace engine
