/*
 * Replaces the label's text with its shaped form at start, asking for Eastern Arabic digits.
 */
#include "localisation_sound/localisers/ArabicTextFixer.h"

#include "engine/core/ArabicShaping.h"

namespace quenby {

ENGINE_COMPONENT(ArabicTextFixer);

void ArabicTextFixer::Start() {
    const auto label = GetComponent<engine::Label>();
    label->SetText(engine::ShapeArabic(label->Text(), engine::Digits::EasternArabic));
}

}  // namespace quenby
