/*
 * Registers the alert popup's localiser, which is written wholly in its header.
 */
#include "localisation_sound/localisers/Language_PopUpAlert.h"

namespace quenby {

ENGINE_COMPONENT(Language_PopUpAlert);

}  // namespace quenby
