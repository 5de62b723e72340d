#include "engine/ui/Button.h"
#include "localisation_sound/SoundManager.h"

namespace quenby {

/// Gives its object's button the interface click.
class ButtonSound final : public engine::Component {
public:
    void SetUp() override {
        GetComponent<engine::Button>()->OnClick().AddListener(this, [this] {
            if (IsEnabled()) SoundManager::PlayClickInterface();
        });
    }
};
ENGINE_COMPONENT(ButtonSound);

}  // namespace quenby
