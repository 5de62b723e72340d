#include "localisation_sound/LocalisedText.h"

#include "localisation_sound/LanguageManager.h"

namespace quenby {

ENGINE_COMPONENT(LocalisedText);

void LocalisedText::Describe(engine::Type<LocalisedText>& type) {
    type.Field("key", &LocalisedText::key).Operation("SetKey", &LocalisedText::SetKey);
}

void LocalisedText::SetKey(std::string value) {
    key = std::move(value);
    Refresh();
}

void LocalisedText::Refresh() {
    if (key.empty()) return;
    if (!label) label.emplace(GetComponent<engine::Label>());
    // The first run's loading screen has no language yet, and is in English.
    if (!chosenLanguage.empty()) label->SetFont();
    label->textGUI->SetText(LanguageManager::Text(key));
}

}  // namespace quenby
