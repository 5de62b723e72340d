/*
 * Applies the saved look to the figures of a moment each time its object is enabled. OnEnable
 * colors the skins, dresses those that also have an ActorControl, and then colors the separate
 * hair.
 */
#include "stage/moments/MomentCustomization.h"

#include "avatar/model/SavedLook.h"
#include "engine/core/Strings.h"

namespace quenby {
namespace {

using namespace GlobalVariables;

void ColorSkin(ActorSkinControl& skin) {
    // A color that the look does not hold leaves that part as it is; the same goes for the three
    // below.
    if (const auto color = GetAvatartSkinColor()) skin.ChangeSkinColor(color->col);
    if (const auto color = GetAvatartLipsColor()) skin.ChangeLipsColor(color->col);
    if (const auto color = GetAvatarShadeColor()) skin.ChangeShadeColor(color->col);
    if (const auto color = GetAvatarEyebrowColor()) skin.ChangeEyebrowColor(color->col);
}

}  // namespace

ENGINE_COMPONENT(MomentCustomization);

void MomentCustomization::Describe(engine::Type<MomentCustomization>& type) {
    type.Field("meHairs", &MomentCustomization::meHairs).Field("costume", &MomentCustomization::costume);
}

void MomentCustomization::OnEnable() {
    skins = Owner().GetComponentsInChildren<ActorSkinControl>();
    for (const auto& skin : skins) {
        ColorSkin(*skin);
        cntrl = skin->GetComponent<ActorControl>();
        if (cntrl) Dress(*cntrl);
    }
    // This comes after the loop because ColorHair takes the hard material from cntrl, which the
    // loop sets.
    for (const auto& hair : meHairs) ColorHair(*hair);
}

void MomentCustomization::Dress(ActorControl& puppet) const {
    puppet.WearSavedLook();
    // The costume goes on second, or the saved look would be put on over it.
    if (!costume.empty()) puppet.WearCostume(costume);
}

void MomentCustomization::ColorHair(const engine::Object& hair) const {
    const auto mesh = hair.GetComponent<engine::Graphic>();
    const auto color =
        engine::Contains(hair.Name(), "Ombre") ? GetAvatartHairColor2() : GetAvatartHairColor();
    if (!mesh || !color) return;
    if (color->shader == "hard" && cntrl) mesh->SetMaterial(cntrl->hairHard);
    mesh->SetColor(color->col);
}

}  // namespace quenby
