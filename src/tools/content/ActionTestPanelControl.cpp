/*
 * Turns a typed chapter number into a set of scene buttons, and a tap on one into a list of that
 * scene's actions. InputDataChange clones the sample button for each scene; SceneBtnClick reads
 * the scene's name back from the clone's label and has ListActions parse the file. The label's
 * text is therefore the only link between the two steps.
 */
#include "tools/content/ActionTestPanelControl.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "story/model/SceneFile.h"
#include "story/model/StoryState.h"
#include "tools/model/StoryScanners.h"

namespace quenby {
namespace {

/// Nothing for a scene without a file, which is logged.
std::optional<std::string> ListActions(const std::string& scene) {
    // A button with an empty label ends here, before the parser or the log is involved.
    if (scene.empty()) return std::nullopt;
    try {
        const SceneActionData data = Parser::GetSceneActionData(Parser::FormPath(scene));
        std::string text = "Akcije za scenu " + scene + " su:";
        for (const auto* list : {&data.soundActionList, &data.otherActionList, &data.nextActionList}) {
            for (const std::string& action : *list) text += "\n" + action;
        }
        return text;
    } catch (const engine::Fault& fault) {
        engine::Log::Error(fault.what());
        return std::nullopt;
    }
}

}  // namespace

ENGINE_COMPONENT(ActionTestPanelControl);

void ActionTestPanelControl::Describe(engine::Type<ActionTestPanelControl>& type) {
    type.Field("mainTestScript", &ActionTestPanelControl::mainTestScript)
        .Field("chapterInput", &ActionTestPanelControl::chapterInput)
        .Field("sampleBtn", &ActionTestPanelControl::sampleBtn)
        .Field("infoLabel", &ActionTestPanelControl::infoLabel)
        .Field("sceneActions", &ActionTestPanelControl::sceneActions)
        .Operation("InputDataChange", &ActionTestPanelControl::InputDataChange)
        .Operation("SceneBtnClick", &ActionTestPanelControl::SceneBtnClick);
}

void ActionTestPanelControl::InputDataChange() {
    const std::optional<int> number = engine::TryParseInt(chapterInput->Text());
    if (!chapterInput->TakesWholeNumbers() || !number)
        return infoLabel->SetText("Neodgovarajuc unos poglavlja, unesite ceo broj!");
    // With 12 chapters, 1 to 12 pass; 0 and 13 never reach the parser and get the same message as
    // a chapter without scenes.
    const bool exists = *number >= 1 && *number <= std::ssize(GlobalVariables::Book().listChapter);
    const auto scenes =
        exists ? Parser::GetStoryChapter(*number) : std::vector<std::shared_ptr<StoryScene>>();
    if (scenes.empty()) return infoLabel->SetText("Ne postoji ovo poglavlje.");

    const auto holder = sampleBtn->Parent();
    // The sample is inactive, so it survives this sweep and can be cloned again.
    for (const auto& old : holder->Children()) {
        if (old->IsActiveSelf()) old->DestroyNow();
    }
    for (const auto& scene : scenes) {
        const auto button = sampleBtn->Clone(holder);
        button->SetName(scene->nameScene);
        button->GetComponentInChildren<engine::Label>()->SetText(scene->nameScene);
        // Being active is also what lets the next input find this clone and remove it.
        button->SetActive(true);
    }
    infoLabel->SetText("Prikazujemo scene za chapter: " + chapterInput->Text());
}

void ActionTestPanelControl::SceneBtnClick(engine::Ref<engine::Object> btn) {
    const std::string scene = btn->GetComponentInChildren<engine::Label>()->Text();
    const std::optional<std::string> actions = ListActions(scene);
    // A failed lookup blanks the list, so the actions of the scene tapped before do not stand
    // beside the complaint.
    sceneActions->SetText(actions.value_or(""));
    if (!actions) infoLabel->SetText("Nije nadjena scena " + scene + " za language _usa");
}

}  // namespace quenby
