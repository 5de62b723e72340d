/*
 * Applies the chosen language's font and side to the registered labels, working from the font and
 * alignment that each had when it was registered, so that repeated language changes do not build
 * on one another.
 */
#include "localisation_sound/LanguageBase.h"

#include "localisation_sound/LanguageManager.h"
#include "localisation_sound/model/ChosenLanguage.h"

namespace quenby {

void TextSturuktua::SetFont() const {
    if (const auto hub = LanguageManager::Instance()) textGUI->SetFont(hub->GetFont(fontStart));
    // A label that was centred or right-aligned at first keeps its alignment.
    if (alignStart == engine::Align::Left) {
        textGUI->SetAlign(IsRightToLeft() ? engine::Align::Right : engine::Align::Left);
    }
}

void LanguageBase::Inicijalizacija() {
    if (!listTextStructura) listTextStructura.emplace();
}

void LanguageBase::SetFont() {
    // An unset list means that SetList has not run yet. The next line covers a SetList that
    // registers nothing, so that the loop has a list to read.
    if (!listTextStructura) SetList();
    Inicijalizacija();
    for (const TextSturuktua& record : *listTextStructura) record.SetFont();
}

void LanguageBase::Register(std::initializer_list<engine::Ref<engine::Label>> labels) {
    Inicijalizacija();
    for (const auto& label : labels) {
        if (label) listTextStructura->emplace_back(label);
    }
}

}  // namespace quenby
