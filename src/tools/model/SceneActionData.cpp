/*
 * Sorts the commands of an element's action attribute, parted by "#", into lists by the words they
 * contain, adding to what earlier elements left there.
 */
#include "tools/model/SceneActionData.h"

#include "engine/core/Strings.h"

namespace quenby {

void SceneActionData::AddActionsForElement(const engine::XmlElement& element) {
    const engine::XmlAttribute* attribute = element.FindAttribute("action");
    if (!attribute) return;
    for (const std::string& action : engine::Split(attribute->value, '#')) {
        // NextScene is tested first, so an action that also contains "SoundOn" still counts as a
        // next scene.
        if (engine::Contains(action, "NextScene")) {
            nextActionList.push_back(engine::Contains(action, "Check") ? "Check" : action);
        } else if (engine::Contains(action, "SoundOn")) {
            soundActionList.push_back(action);
        } else {
            otherActionList.push_back(action);
        }
    }
}

}  // namespace quenby
