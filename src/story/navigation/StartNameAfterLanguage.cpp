/*
 * Chooses what follows a language choice by a flag set beforehand: the name panel opens while the
 * flag is true, as it is at first, and otherwise the language panel is stopped.
 */
#include "menus/panels/MenuManager.h"

namespace quenby {

/// Follows the language panel with the name panel, unless it was opened only to change the language.
class StartNameAfterLanguage final : public engine::Component {
public:
    static void Describe(engine::Type<StartNameAfterLanguage>& type) {
        type.Field("menuManager", &StartNameAfterLanguage::menuManager)
            .Field("insertName", &StartNameAfterLanguage::insertName)
            .Field("startLanguage", &StartNameAfterLanguage::startLanguage)
            .Operation("OpenNameAfterLanguage", &StartNameAfterLanguage::OpenNameAfterLanguage)
            .Operation("LanguageChosen", &StartNameAfterLanguage::LanguageChosen);
    }

    // Takes effect at the next LanguageChosen and is not used up by it: after a false, the name
    // panel stays out until true is passed again.
    void OpenNameAfterLanguage(bool enable) { enableInsertName = enable; }

    void LanguageChosen() {
        if (enableInsertName) {
            menuManager->PlayOpenAnimation(insertName);
        } else {
            menuManager->PlayStopSingleAnimaton(startLanguage);
        }
    }

private:
    engine::Ref<MenuManager> menuManager;
    MenuManager::Panel insertName, startLanguage;
    bool enableInsertName = true;
};
ENGINE_COMPONENT(StartNameAfterLanguage);

}  // namespace quenby
