#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The changes of one durable step, as kept in its journal until each is in its place.
namespace engine::Journal {

/// By the name of a file in the data folder: its new content, or nothing when it is removed.
using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

std::string Write(const Changes& changes);
/// A `Fault` that says why, for text that is not a whole journal or names a file outside the data folder.
Changes Read(std::string_view text);

}  // namespace engine::Journal
