#include "avatar/items/EditorScrollItem.h"

namespace quenby {

/// Ties a lock marker to its item. It has no behaviour.
class LockerDisabler final : public engine::Component {
public:
    static void Describe(engine::Type<LockerDisabler>& type) {
        type.Field("parentScript", &LockerDisabler::parentScript);
    }

private:
    engine::Ref<EditorScrollItem> parentScript;
};
ENGINE_COMPONENT(LockerDisabler);

}  // namespace quenby
