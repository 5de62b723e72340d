/*
 * Carries a language code to everything on a screen that shows text. Choose updates the shared
 * code, the default font region, the interface strings and the running LocalisedText components;
 * SetChangeLanguageSceneMenu adds the story language, the menu localisers and the shop labels. The
 * loading screen gets Choose alone, with the saved code, while other screens go through Start.
 */
#include "localisation_sound/LanguageManager.h"

#include "engine/core/Strings.h"
#include "localisation_sound/LanguageBase.h"
#include "localisation_sound/LocalisedText.h"
#include "localisation_sound/ShopLangManager.h"
#include "story/model/GeneralGlobalVariables.h"
#include "story/model/SaveManager.h"

namespace quenby {
namespace {

constexpr int loadingIndex = 0, mainMenuIndex = 1;

engine::HanRegion RegionOf(std::string_view code) {
    if (code == "_ja") return engine::HanRegion::Japanese;
    return code == "_ko" ? engine::HanRegion::Korean : engine::HanRegion::Chinese;
}

}  // namespace

ENGINE_COMPONENT(LanguageManager);

void LanguageManager::Describe(engine::Type<LanguageManager>& type) {
    type.Field("fallBackFont", &LanguageManager::fallBackFont)
        .Field("koreanFont", &LanguageManager::koreanFont)
        .Field("arrAllMeniWithLanguage", &LanguageManager::arrAllMeniWithLanguage)
        .Field("shopLang", &LanguageManager::shopLang)
        .Operation("SetChangeLanguageSceneMenu", &LanguageManager::SetChangeLanguageSceneMenu);
}

engine::Ref<LanguageManager> LanguageManager::Instance() {
    // The scene is searched only when the kept reference tests false.
    if (!instance) instance = engine::FindComponent<LanguageManager>();
    return instance;
}

void LanguageManager::SetChangeLanguageSceneMenu(std::string name) {
    GeneralGlobalVariables::SetMyLanguge(name);
    // Choose comes before the localisers, because they write the strings and read the code that it
    // renews. It also takes `name` by move, so the story language has to be set first.
    Choose(std::move(name));
    for (const auto& localiser : arrAllMeniWithLanguage) {
        localiser->OnLanguageChange();
        if (shopLang) shopLang->RefreshUIElements();
    }
}

engine::Asset<engine::Font> LanguageManager::GetFont(const engine::Asset<engine::Font>& myFont) const {
    // The code is looked for within the joined list: "_ar" is found in "_ch_jp_ar_ir" and gives
    // the fallback font. A code in neither list leaves the label its own font.
    if (engine::Contains(badLanguages, chosenLanguage)) return fallBackFont;
    return engine::Contains(badLanguages2, chosenLanguage) ? koreanFont : myFont;
}

void LanguageManager::OnSceneLoaded(const engine::ScreenInfo& scene) {
    if (scene.buildIndex == mainMenuIndex) Start();
    if (scene.buildIndex == loadingIndex) Choose(SaveManager::GetString("choosenLanguage", ""));
}

void LanguageManager::SetUp() {
    popUpTexts = {{exit, adsQuestion, noExit, yesContinue},
                  {resetAndPlay, resetStoryFromChapter, no, yes},
                  {updatePopUp, updateText, cancel, updateButton}};
}

void LanguageManager::Start() {
    // The loading screen takes its language in OnSceneLoaded instead, without the story and shop
    // steps below.
    if (engine::Screens::Active().buildIndex == loadingIndex) return;
    GeneralGlobalVariables::SetStoryShop();
    SetChangeLanguageSceneMenu(GeneralGlobalVariables::strMyLanguage);
}

void LanguageManager::Choose(std::string code) {
    chosenLanguage = std::move(code);
    // The code, the region and the strings are all set before the loop, since each Refresh reads
    // them.
    engine::Font::SetDefaultRegion(RegionOf(chosenLanguage));
    RefreshTexts();
    for (const auto& text : engine::FindComponents<LocalisedText>()) {
        // Components that are not running are passed over; they refresh themselves in OnEnable.
        if (text->IsRunning()) text->Refresh();
    }
}

}  // namespace quenby
