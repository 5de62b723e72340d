/*
 * Carries one HTTP request through libcurl, from the address check to the published answer.
 * `Begin` checks the address and hands the easy handle to the shared multi handle; the receive
 * callbacks then fill a private `answer`, and `End` either finishes it or calls `Begin` again for
 * a redirect. `Publish` moves a finished answer into the caller's request and returns false once
 * the transfer can be dropped. Curl holds pointers to this object, so it must stay at one address
 * while the handle lives.
 */
#include "engine/net/HttpTransfer.h"

#include <algorithm>
#include <cmath>

#include <arpa/inet.h>
#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr int maxRedirects = 5;

/// A part of an address as the library itself reads it; empty for a malformed address.
std::string PartOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    // `c_str()` would cut the address at a zero byte, so one that holds such a byte counts as
    // malformed.
    if (Contains(url, {"\0", 1}) || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK)
        return {};
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    // Only the top byte counts, so the whole 127 block is loopback; a host name that merely starts
    // with 127 does not parse.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, std::weak_ptr<HttpRequest> request, const HttpOptions& options,
                           bool wantsBody, const Identity& identity)
    : multi(multi),
      easy(curl_easy_init()),
      request(std::move(request)),
      maxBytes(options.maxBytes),
      stallTimeout(options.stallTimeout) {
    curl_easy_setopt(easy, CURLOPT_NOBODY, wantsBody ? 0L : 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::lround(options.timeout * 1000));
    // Giving up must not wait for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, ReceiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReceiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    // Empty: every encoding that the library can undo. The limit of `maxBytes` holds for the undone answer.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    if (!identity.userAgent.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, identity.userAgent.c_str());
    // The system's folder of authorities is read as needed; its bundle would be parsed whole within a frame.
    if (!identity.caFile.empty() || Info<const char*>(CURLINFO_CAPATH))
        curl_easy_setopt(easy, CURLOPT_CAINFO, identity.caFile.empty() ? nullptr : identity.caFile.c_str());
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
}

void HttpTransfer::Begin(const std::string& url) {
    answer = {};
    lastMoved = std::chrono::steady_clock::now();
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    const bool isLoopback = IsLoopback(PartOf(url, CURLUPART_HOST));
    // Remembers the previous hop, so that a redirect from HTTPS to plain HTTP is refused even on
    // loopback.
    const bool wasSecure = std::exchange(isSecure, scheme == "https");
    if (scheme.empty()) return Finish("the address is malformed");
    if (!isSecure && (scheme != "http" || !isLoopback || wasSecure))
        return Finish("the address is refused: it is not HTTPS");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // An empty text turns proxies off, which keeps loopback requests on this device; null restores
    // the proxy settings of the environment.
    curl_easy_setopt(easy, CURLOPT_PROXY, isLoopback ? "" : nullptr);
    if (const CURLMcode code = curl_multi_add_handle(multi, easy)) Finish(curl_multi_strerror(code));
}

void HttpTransfer::End(CURLcode result) {
    // The easy handle must leave the multi handle before `Begin` can change it and add it again
    // for the next hop.
    curl_multi_remove_handle(multi, easy);
    answer.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
    // Comes first, because stopping in `ReceiveBody` also makes curl report a write error, which
    // would hide the reason.
    if (isTooLarge) return Finish(fmt::format("the answer is larger than {} bytes", maxBytes));
    if (result != CURLE_OK) return Finish(*errorText ? errorText : curl_easy_strerror(result));
    // Redirects are followed here and not by curl, so that every hop passes the checks in `Begin`;
    // the sixth one fails.
    if (const char* next = Info<const char*>(CURLINFO_REDIRECT_URL))
        return ++redirects > maxRedirects ? Finish("too many redirects") : Begin(next);
    Finish(answer.status / 100 == 2 ? "" : fmt::format("HTTP {}", answer.status));
}

bool HttpTransfer::Publish() {
    const std::shared_ptr<HttpRequest> wanted = request.lock();
    // The caller dropped the request; erasing the transfer then cancels it.
    if (!wanted) return false;
    if (!answer.isDone) CheckForStall();
    if (answer.isDone) {
        *wanted = std::move(answer);
        return false;
    }
    // The length counts bytes as sent while the body is already unpacked, so the ratio is capped:
    // 3000 of 1000 gives 1.
    if (const auto total = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); total > 0)
        wanted->progress = std::min(1.f, static_cast<float>(answer.body.size()) / static_cast<float>(total));
    return true;
}

void HttpTransfer::Finish(std::string error) {
    answer.error = std::move(error);
    answer.progress = 1;
    answer.isDone = true;
}

void HttpTransfer::CheckForStall() {
    if (std::chrono::steady_clock::now() - lastMoved < stallTimeout) return;
    // Without this, curl could go on filling the answer after it is finished.
    curl_multi_remove_handle(multi, easy);
    Finish(fmt::format("the answer stalled: nothing came for {} s", stallTimeout.count()));
}

template <class T>
T HttpTransfer::Info(CURLINFO what) const {
    // Stays zero or null when curl cannot tell.
    T value{};
    curl_easy_getinfo(easy, what, &value);
    return value;
}

std::size_t HttpTransfer::ReceiveBody(char* data, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    transfer.lastMoved = std::chrono::steady_clock::now();
    transfer.isTooLarge = transfer.answer.body.size() + size > transfer.maxBytes;
    if (transfer.isTooLarge) return CURL_WRITEFUNC_ERROR;
    transfer.answer.body.append(data, size);
    return size;
}

std::size_t HttpTransfer::ReceiveHeader(char* data, std::size_t, std::size_t size, void* self) {
    constexpr std::size_t maxHeaders = 256;
    auto& transfer = *static_cast<HttpTransfer*>(self);
    transfer.lastMoved = std::chrono::steady_clock::now();
    auto& headers = transfer.answer.headers;
    const std::string_view line(data, size);
    // A status line opens a new header block, so the headers of an interim answer such as 100 are
    // dropped.
    if (line.starts_with("HTTP/")) {
        headers.clear();
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
        headers.insert_or_assign(std::string(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return headers.size() > maxHeaders ? CURL_WRITEFUNC_ERROR : size;
}

}  // namespace engine
