#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quenby {

template <class T>
using TextMap = std::map<std::string, T, std::less<>>;

/// The entry at an index that may come from a save or from content; empty when there is none.
template <class T>
std::shared_ptr<T> EntryAt(const std::vector<std::shared_ptr<T>>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

/// The entry under that key; an empty value when there is none.
template <class T>
T EntryOf(const TextMap<T>& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? T() : found->second;
}

}  // namespace quenby
