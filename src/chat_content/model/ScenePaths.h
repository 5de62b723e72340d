#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quenby {

struct ScenePath {
    std::string scene, chapter;
};

/// The chapter of each scene, in the order of the file. No scene stands twice.
using ScenePaths = std::vector<ScenePath>;

namespace Parser {

/// Adds the entries of the packed scene path map. An authoring error is reported as a fault and ends the
/// reading; the entries before it stay.
void PopulateDic(ScenePaths& map);
/// The scenes whose chapter is exactly `criteria`.
std::vector<std::string> FindElementsInDictionary(const ScenePaths& map, std::string_view criteria);

}  // namespace Parser

}  // namespace quenby
