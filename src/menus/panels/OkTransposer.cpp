#include "engine/scene/Component.h"

namespace quenby {

/// Holds a place for a panel's OK button. It has no behaviour.
class OkTransposer final : public engine::Component {
public:
    static void Describe(engine::Type<OkTransposer>& type) {
        type.Field("okHolder", &OkTransposer::okHolder)
            .Field("offset", &OkTransposer::offset)
            .Field("originalPos", &OkTransposer::originalPos);
    }

private:
    engine::Ref<engine::Object> okHolder;
    float offset = 0;
    engine::Vec2 originalPos{0};
};
ENGINE_COMPONENT(OkTransposer);

}  // namespace quenby
