/*
 * Shows one picture of a call and hides the other: the flag goes to the talking picture, its
 * opposite to the ringing one.
 */
#include "stage/props/PhoneManager.h"

namespace quenby {

ENGINE_COMPONENT(PhoneManager);

void PhoneManager::Describe(engine::Type<PhoneManager>& type) {
    type.Field("inCallPhone", &PhoneManager::inCallPhone).Field("callPhone", &PhoneManager::callPhone);
}

void PhoneManager::InCall(bool talking) {
    inCallPhone->SetActive(talking);
    if (callPhone) callPhone->SetActive(!talking);
}

}  // namespace quenby
