#pragma once

#include "engine/text/Label.h"
#include "engine/ui/TextInput.h"
#include "tools/content/Test.h"

namespace quenby {

/// The panel that lists a chapter's scenes, and shows the story actions of the one that is tapped.
class ActionTestPanelControl final : public engine::Component {
public:
    static void Describe(engine::Type<ActionTestPanelControl>& type);

    void InputDataChange();
    /// The scene is the button's label.
    void SceneBtnClick(engine::Ref<engine::Object> btn);

private:
    engine::Ref<Test> mainTestScript;
    engine::Ref<engine::TextInput> chapterInput;
    /// Inactive; its clones stand beside it.
    engine::Ref<engine::Object> sampleBtn;
    engine::Ref<engine::Label> infoLabel, sceneActions;
};

}  // namespace quenby
