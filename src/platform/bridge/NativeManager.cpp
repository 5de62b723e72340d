/*
 * Registers the component with the engine and describes its five object references by name; the
 * two static times are left out of that description.
 */
#include "platform/bridge/NativeManager.h"

namespace quenby {

ENGINE_COMPONENT(NativeManager);

void NativeManager::Describe(engine::Type<NativeManager>& type) {
    type.Field("outScreenParent", &NativeManager::outScreenParent)
        .Field("scrollParent", &NativeManager::scrollParent)
        .Field("currentParent", &NativeManager::currentParent)
        .Field("currentParent2", &NativeManager::currentParent2)
        .Field("mainMenuHolder", &NativeManager::mainMenuHolder);
}

}  // namespace quenby
