#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/text/Font.h"
#include "localisation_sound/model/ChosenLanguage.h"
#include "localisation_sound/model/DataPopUpText.h"
#include "localisation_sound/model/InterfaceTexts.h"

namespace quenby {

class LanguageBase;
class ShopLangManager;

/// A screen's localisation hub: it applies the interface language to that screen. The strings
/// (`LanguageManager::shop`, `LanguageManager::Text("shop")`) outlive it.
class LanguageManager final : public engine::Component, public InterfaceTexts {
public:
    static void Describe(engine::Type<LanguageManager>& type);

    static constexpr std::string& chosenLanguage = quenby::chosenLanguage;
    /// The codes that take the fallback font, and those that take the Korean one.
    static constexpr std::string_view badLanguages = "_ch_jp_ar_ir", badLanguages2 = "_ko";

    /// The hub of the loaded screens, if they have one.
    static engine::Ref<LanguageManager> Instance();

    /// Makes `name` the story and interface language, and refreshes the screen.
    void SetChangeLanguageSceneMenu(std::string name);
    /// The font to use in the chosen language for a label whose own is `myFont`.
    engine::Asset<engine::Font> GetFont(const engine::Asset<engine::Font>& myFont) const;
    void OnSceneLoaded(const engine::ScreenInfo& scene);

    void SetUp() override;
    void Start() override;
    void OnScreenLoaded(const engine::ScreenInfo& screen) override { OnSceneLoaded(screen); }

private:
    static void Choose(std::string code);

    static inline engine::Ref<LanguageManager> instance;
    static inline std::vector<DataPopUpText> popUpTexts;

    engine::Asset<engine::Font> fallBackFont, koreanFont;
    std::vector<engine::Ref<LanguageBase>> arrAllMeniWithLanguage;
    engine::Ref<ShopLangManager> shopLang;
};

}  // namespace quenby
