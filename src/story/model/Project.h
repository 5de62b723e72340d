#pragma once

#include <string>
#include <string_view>

namespace quenby::GlobalVariables {

/// The first part of every packed resource's path and of every saved key.
inline const std::string projectName = "Quenby";

/// The path of a text resource under the project's XML folder.
inline std::string XmlPath(std::string_view name) {
    return projectName + "/XML/" + std::string(name);
}

}  // namespace quenby::GlobalVariables
