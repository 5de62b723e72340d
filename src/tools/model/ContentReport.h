#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Xml.h"
#include "tools/model/ContentCheck.h"

namespace quenby {

/// The mistakes found so far, each once.
class ContentReport {
public:
    /// A mistake of the scene's files, when it is named.
    void Add(engine::Place place, std::string message, std::string_view scene = {});
    void Add(std::string file, int line, std::string message, std::string_view scene = {});
    /// Whether a mistake was found in the scene's own files, which then explains whatever goes wrong after
    /// it.
    bool Concerns(std::string_view scene) const { return scenes.contains(std::string(scene)); }

    std::vector<ContentMistake> Mistakes() const;

private:
    std::vector<ContentMistake> mistakes;
    std::set<std::string> scenes;
};

/// The path of a resource under the resource folders, without the project's name in front.
std::string ResourceName(std::string_view path);

}  // namespace quenby
