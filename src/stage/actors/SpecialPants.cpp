#include "stage/actors/SpecialPants.h"

namespace quenby {

ENGINE_COMPONENT(SpecialPants);

void SpecialPants::OnEnable() {
    noge->SetActive(false);
}

void SpecialPants::OnDisable() {
    // The legs may have gone first when the whole figure is destroyed.
    if (noge) noge->SetActive(true);
}

}  // namespace quenby
