/*
 * Asks the cache first and downloads only on a miss. A non-null `download` means the work is still
 * under way, and the poll that finds it finished stores the answer.
 */
#include "engine/net/PackageRequest.h"

#include "engine/core/DurableFile.h"
#include "engine/core/Fault.h"
#include "engine/net/Http.h"
#include "engine/net/PackageCache.h"

namespace engine {
namespace {

/// A slow download may take as long as it keeps moving. One that stands still for this long has stalled.
constexpr double stallSeconds = 5;
constexpr HttpOptions downloadOptions{.timeout = 0, .stallTimeout = stallSeconds, .maxBytes = 64 << 20};

// The query goes first, as it may hold slashes: "packs/music?from=a/b" gives "music". Without any
// slash, `rfind` gives `npos`, which plus 1 is 0, so the whole path is kept.
std::string LastSegment(std::string_view url) {
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace

// `name` must stay declared before `package`, whose initialiser reads it.
PackageRequest::PackageRequest(const std::string& url, int version)
    : name(LastSegment(url)), version(version), package(PackageCache::Open(name, version)) {
    if (!package) download = Http::Get(url, downloadOptions);
}

bool PackageRequest::IsDone() {
    if (download && download->IsDone()) Keep();
    return !download;
}

float PackageRequest::Progress() const {
    return download ? download->Progress() : 1;
}

void PackageRequest::Keep() {
    // Moving empties `download`, so this runs once.
    const std::shared_ptr<HttpRequest> answer = std::move(download);
    error = answer->Error();
    if (!answer->Succeeded()) return;
    try {
        package = PackageCache::Store(name, version, answer->Body());
    } catch (const PackageCache::WriteFault& fault) {
        // Caught ahead of its base `Fault`, which would otherwise hide the error code.
        error = fault.what();
        lacksRoom = IsOutOfRoom(fault.error);
    } catch (const Fault& fault) {
        error = fault.what();
    }
}

}  // namespace engine
