#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Shared content: a sprite, a clip, a template. It lives as long as something holds it. A kind of asset has
/// `static Asset<T> Load(std::string_view path)`, which throws a `Fault` when the file is missing or bad.
template <class T>
using Asset = std::shared_ptr<T>;

/// The asset of that path while something still holds it; otherwise the one that `load` makes.
template <class T, class Loader>
Asset<T> SharedAsset(std::string_view path, Loader load) {
    static std::map<std::string, std::weak_ptr<T>, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) {
        if (Asset<T> asset = found->second.lock()) return asset;
    }
    Asset<T> asset = load();
    loaded.insert_or_assign(std::string(path), asset);
    return asset;
}

}  // namespace engine
