/*
 * Copies two caption texts from LanguageManager into their labels when the component starts.
 */
#include "engine/text/Label.h"
#include "localisation_sound/LanguageManager.h"

namespace quenby {

/// Writes the captions of the two hair colour modes.
class EditorLanguageController final : public engine::Component {
public:
    static void Describe(engine::Type<EditorLanguageController>& type) {
        type.Field("classic", &EditorLanguageController::classic)
            .Field("ombre", &EditorLanguageController::ombre);
    }

    // The texts are read once, so they must be in the chosen language by now; a later change does
    // not reach the labels.
    void Start() override {
        classic->SetText(LanguageManager::classic);
        ombre->SetText(LanguageManager::ombre);
    }

private:
    engine::Ref<engine::Label> classic, ombre;
};
ENGINE_COMPONENT(EditorLanguageController);

}  // namespace quenby
