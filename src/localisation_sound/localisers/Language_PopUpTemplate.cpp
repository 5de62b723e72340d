/*
 * Registers the plain popup's localiser, which is written wholly in its header.
 */
#include "localisation_sound/localisers/Language_PopUpTemplate.h"

namespace quenby {

ENGINE_COMPONENT(Language_PopUpTemplate);

}  // namespace quenby
