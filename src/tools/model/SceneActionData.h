#pragma once

#include <string>
#include <vector>

#include "engine/core/Xml.h"

namespace quenby {

/// The story actions of a scene, sorted by kind, in the order of the file.
struct SceneActionData {
    void AddActionsForElement(const engine::XmlElement& element);

    /// An action that leaves the way to a rule is listed as "Check".
    std::vector<std::string> nextActionList;
    std::vector<std::string> soundActionList;
    std::vector<std::string> otherActionList;
};

}  // namespace quenby
