/*
 * Copies the panel's wording from the language manager's shared strings into its labels each time
 * the panel is enabled. The three label lists may differ in length, and an empty one is simply
 * passed over.
 */
#include "engine/text/Label.h"
#include "localisation_sound/LanguageManager.h"

namespace quenby {

/// Writes the quest panel's fixed texts.
class QuestLanguageManager final : public engine::Component {
public:
    static void Describe(engine::Type<QuestLanguageManager>& type) {
        type.Field("header", &QuestLanguageManager::header)
            .Field("reset", &QuestLanguageManager::reset)
            .Field("collectedTexts", &QuestLanguageManager::collectedTexts)
            .Field("watchAdTexts", &QuestLanguageManager::watchAdTexts)
            .Field("lockedTexts", &QuestLanguageManager::lockedTexts);
    }

    // Works on enabling and not just once, so strings changed while the panel was off are picked
    // up when it next appears.
    void OnEnable() override {
        header->SetText(LanguageManager::freeCoins);
        reset->SetText(LanguageManager::dailyTaskReset);
        for (const auto& label : collectedTexts) label->SetText(LanguageManager::collected);
        for (const auto& label : watchAdTexts) label->SetText(LanguageManager::watchAd);
        for (const auto& label : lockedTexts) label->SetText(LanguageManager::locked);
    }

private:
    engine::Ref<engine::Label> header, reset;
    std::vector<engine::Ref<engine::Label>> collectedTexts, watchAdTexts, lockedTexts;
};

ENGINE_COMPONENT(QuestLanguageManager);

}  // namespace quenby
