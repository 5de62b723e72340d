/*
 * Activates the logo at set-up if the save has "choosenLanguage".
 */
#include "menus/loading/LogoStart.h"

#include "story/model/SaveManager.h"

namespace quenby {

ENGINE_COMPONENT(LogoStart);

void LogoStart::SetUp() {
    if (SaveManager::HasKey("choosenLanguage")) logo->SetActive(true);
}

}  // namespace quenby
