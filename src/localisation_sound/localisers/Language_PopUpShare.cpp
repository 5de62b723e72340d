/*
 * Registers the share popup's localiser and its button label, whose text is never written here.
 */
#include "localisation_sound/localisers/Language_PopUpShare.h"

namespace quenby {

ENGINE_COMPONENT(Language_PopUpShare);

void Language_PopUpShare::Describe(engine::Type<Language_PopUpShare>& type) {
    type.Field("btnShare", &Language_PopUpShare::btnShare);
}

}  // namespace quenby
