#pragma once

#include <optional>

#include "engine/text/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "tools/content/Test.h"

namespace quenby {

/// The panel that starts the content checks for a chapter and a choice of languages.
class ActorTestPanelControl final : public engine::Component {
public:
    static void Describe(engine::Type<ActorTestPanelControl>& type);

    void AllLanguageSwitch() { LanguageTogglesInteractable(allLanguagesCheck->IsOn()); }
    /// Turns every language on and locks it, or off and frees it.
    void LanguageTogglesInteractable(bool b);
    Test::Languages GetAllCheckedLanguages() const;
    void TestForActors();
    void TestForMoments();

    void Start() override { AllLanguageSwitch(); }

private:
    std::vector<engine::Ref<engine::Toggle>> LanguageToggles() const;
    /// The chapter to check; nothing when the panel is not filled in, and then the label says why.
    std::optional<int> ChapterToCheck(std::string_view noLanguageMessage);

    engine::Ref<Test> mainTestScript;
    engine::Ref<engine::TextInput> chapterNum;
    /// Holds groups of toggles, each named by its language's code.
    engine::Ref<engine::Object> selectedLanguages;
    engine::Ref<engine::Toggle> allLanguagesCheck;
    engine::Ref<engine::Label> infoLabel;
};

}  // namespace quenby
