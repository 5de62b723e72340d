/*
 * Gathers a chapter number and a set of language codes from the panel and hands them to the Test
 * component. TestForActors and TestForMoments both go through ChapterToCheck, which either clears
 * the label and lets the check start, or explains there what is missing. The toggles are looked up
 * afresh on each call, so no list of them has to be kept in step.
 */
#include "tools/content/ActorTestPanelControl.h"

#include "engine/core/Strings.h"

namespace quenby {

ENGINE_COMPONENT(ActorTestPanelControl);

void ActorTestPanelControl::Describe(engine::Type<ActorTestPanelControl>& type) {
    type.Field("mainTestScript", &ActorTestPanelControl::mainTestScript)
        .Field("chapterNum", &ActorTestPanelControl::chapterNum)
        .Field("selectedLanguages", &ActorTestPanelControl::selectedLanguages)
        .Field("allLanguagesCheck", &ActorTestPanelControl::allLanguagesCheck)
        .Field("infoLabel", &ActorTestPanelControl::infoLabel)
        .Operation("AllLanguageSwitch", &ActorTestPanelControl::AllLanguageSwitch)
        .Operation("TestForActors", &ActorTestPanelControl::TestForActors)
        .Operation("TestForMoments", &ActorTestPanelControl::TestForMoments);
}

std::vector<engine::Ref<engine::Toggle>> ActorTestPanelControl::LanguageToggles() const {
    std::vector<engine::Ref<engine::Toggle>> toggles;
    // Looks exactly two levels down, group and then toggle. A toggle placed directly under
    // selectedLanguages, or deeper than a group's child, is not found.
    for (const auto& group : selectedLanguages->Children()) {
        for (const auto& child : group->Children()) {
            if (const auto toggle = child->GetComponent<engine::Toggle>()) toggles.push_back(toggle);
        }
    }
    return toggles;
}

void ActorTestPanelControl::LanguageTogglesInteractable(bool b) {
    for (const auto& toggle : LanguageToggles()) {
        // Both directions overwrite the state, so a choice of single languages is lost once the
        // switch for all is used.
        toggle->SetOn(b);
        toggle->SetInteractable(!b);
    }
}

Test::Languages ActorTestPanelControl::GetAllCheckedLanguages() const {
    Test::Languages languages;
    for (const auto& toggle : LanguageToggles()) {
        // The object's name goes to the checks as the language code, so renaming a toggle changes
        // which folder is read.
        if (toggle->IsOn()) languages.push_back(toggle->Owner().Name());
    }
    return languages;
}

std::optional<int> ActorTestPanelControl::ChapterToCheck(std::string_view noLanguageMessage) {
    const std::optional<int> chapter = engine::TryParseInt(chapterNum->Text());
    std::string_view complaint;
    if (!chapter) {
        complaint = "Chapter number nije u korektnom formatu.";
    } else if (GetAllCheckedLanguages().empty()) {
        complaint = noLanguageMessage;
    } else if (*chapter > std::ssize(mainTestScript->chapters) + 1) {
        complaint =
            "Odabrani broj poglavlja je preveliki, u listi poglavlja na glavnoj skripti ne postoji ovo "
            "poglavlje.";
    }
    // With no complaint this writes an empty text, which wipes the message of an earlier attempt.
    infoLabel->SetText(std::string(complaint));
    return complaint.empty() ? chapter : std::nullopt;
}

void ActorTestPanelControl::TestForActors() {
    if (const auto chapter = ChapterToCheck("Odaberite prvo bar jedan jezik!"))
        mainTestScript->CheckActorsIntegrationForChapter(*chapter, GetAllCheckedLanguages());
}

void ActorTestPanelControl::TestForMoments() {
    if (const auto chapter = ChapterToCheck("Odaberite prvo bar jedan jezik s kojim uporedjujete!"))
        mainTestScript->CheckMomentIntegrationForChapter(*chapter, GetAllCheckedLanguages());
}

}  // namespace quenby
