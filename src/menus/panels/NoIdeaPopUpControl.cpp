#include "engine/scene/Component.h"

namespace quenby {

/// A popup that hides itself three seconds after it is shown.
class NoIdeaPopUpControl final : public engine::Component {
public:
    void OnEnable() override { StartRoutine(Deaktiviraj()); }

private:
    engine::Routine Deaktiviraj() {
        co_await engine::Seconds(3);
        Owner().SetActive(false);
    }
};
ENGINE_COMPONENT(NoIdeaPopUpControl);

}  // namespace quenby
