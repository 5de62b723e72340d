/*
 * Destroys the owning object during set-up when IsOrdinaryPlayer() returns true.
 */
#include "tools/panel/TesterOnlyObject.h"

#include "tools/model/TesterMode.h"

namespace quenby {

ENGINE_COMPONENT(TesterOnlyObject);

void TesterOnlyObject::SetUp() {
    if (IsOrdinaryPlayer()) Owner().DestroyNow();
}

}  // namespace quenby
