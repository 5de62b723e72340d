#include "engine/text/Label.h"
#include "localisation_sound/model/ChosenLanguage.h"

namespace quenby {

/// Aligns its object's label to the side on which the chosen language begins its lines.
class AlignsWithLanguage final : public engine::Component {
public:
    void OnEnable() override {
        GetComponent<engine::Label>()->SetAlign(IsRightToLeft() ? engine::Align::Right : engine::Align::Left);
    }
};

ENGINE_COMPONENT(AlignsWithLanguage);

}  // namespace quenby
