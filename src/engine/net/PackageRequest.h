#pragma once

#include <memory>
#include <string>

#include "engine/net/Package.h"

namespace engine {

class HttpRequest;

/// Gets a package from the cache, or else downloads it into the cache. The package's name is the last segment
/// of the address. Dropping the request cancels the download.
class PackageRequest {
public:
    PackageRequest(const std::string& url, int version);

    /// Poll this once a frame.
    bool IsDone();
    /// From 0 to 1.
    float Progress() const;
    /// Once done: the package, or null and why.
    const Asset<Package>& Result() const { return package; }
    const std::string& Error() const { return error; }
    /// Once done: whether the package came but there was no room to keep it.
    bool LacksRoom() const { return lacksRoom; }

private:
    void Keep();

    std::string name;
    int version;
    std::shared_ptr<HttpRequest> download;
    Asset<Package> package;
    std::string error;
    bool lacksRoom = false;
};

}  // namespace engine
