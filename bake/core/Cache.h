#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/Digest.h"
#include "core/Files.h"

namespace bake {

/// Baked results, kept in a folder by the digest of their inputs. Any number of threads and bakes may share
/// one folder: while one of them makes a result, the others that want it wait.
class Cache {
public:
    explicit Cache(fs::path folder) : folder(std::move(folder)) {}

    std::vector<Bytes> FetchAll(const Digest& key, const std::function<std::vector<Bytes>()>& make) const;
    Bytes Fetch(const Digest& key, const std::function<Bytes()>& make) const;

private:
    fs::path folder;
};

}  // namespace bake
