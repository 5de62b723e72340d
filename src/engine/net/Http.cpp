#include "engine/net/Http.h"

#include <chrono>
#include <list>

#include "engine/net/HttpTransfer.h"

namespace engine::Http {
namespace {

/// Made with the first request, so that launching pays nothing for it.
std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(nullptr, curl_multi_cleanup);
std::list<HttpTransfer> transfers;
std::filesystem::path caFile;
std::string userAgent;

/// Takes the transfers as far as they go without waiting for the network: a request is then on its way as
/// soon as it is sent, and one to a server on this machine can be answered by the next frame.
void Advance() {
    constexpr int mostRounds = 8;
    int running = 0, ready = 0;
    curl_multi_perform(multi.get(), &running);
    for (int round = 0; round < mostRounds && running > 0; ++round) {
        if (curl_multi_poll(multi.get(), nullptr, 0, 0, &ready) != CURLM_OK || ready == 0) break;
        curl_multi_perform(multi.get(), &running);
    }
}

std::shared_ptr<HttpRequest> Send(const std::string& url, const HttpOptions& options, bool wantsBody) {
    if (!multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init());
    }
    auto request = std::make_shared<HttpRequest>();
    transfers.emplace_back(multi.get(), request, options, wantsBody, Identity{caFile, userAgent}).Begin(url);
    Advance();
    return request;
}

}  // namespace

std::shared_ptr<HttpRequest> Get(std::string url, const HttpOptions& options) {
    return Send(url, options, true);
}

std::shared_ptr<HttpRequest> Head(std::string url, const HttpOptions& options) {
    return Send(url, options, false);
}

void SetCaFile(std::filesystem::path file) {
    caFile = std::move(file);
}

void SetUserAgent(std::string name) {
    userAgent = std::move(name);
}

void Update() {
    if (transfers.empty()) return;
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* received = curl_multi_info_read(multi.get(), &count)) {
        const CURLMsg message = *received;
        for (HttpTransfer& transfer : transfers) {
            if (transfer.Owns(message.easy_handle)) transfer.End(message.data.result);
        }
    }
    for (auto transfer = transfers.begin(); transfer != transfers.end();)
        transfer = transfer->Publish() ? std::next(transfer) : transfers.erase(transfer);
}

int Pending() {
    return static_cast<int>(transfers.size());
}

void Wait(int milliseconds) {
    constexpr int pollMilliseconds = 5;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (Update(); Pending() > 0 && std::chrono::steady_clock::now() < end; Update())
        curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
}

}  // namespace engine::Http
