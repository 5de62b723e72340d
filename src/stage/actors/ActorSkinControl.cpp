/*
 * Colours the skin, lips, eyebrows and shades of a figure, each as a list of graphics that Tint
 * walks through.
 */
#include "stage/actors/ActorSkinControl.h"

namespace quenby {

ENGINE_COMPONENT(ActorSkinControl);

void ActorSkinControl::Describe(engine::Type<ActorSkinControl>& type) {
    type.Field("skinBody", &ActorSkinControl::skinBody)
        .Field("skinFace", &ActorSkinControl::skinFace)
        .Field("lips", &ActorSkinControl::lips)
        .Field("eyebrows", &ActorSkinControl::eyebrows)
        .Field("shades", &ActorSkinControl::shades)
        .Field("skinColor", &ActorSkinControl::skinColor)
        .Field("lipsColor", &ActorSkinControl::lipsColor)
        .Field("eyebrowColor", &ActorSkinControl::eyebrowColor)
        .Field("shadeColor", &ActorSkinControl::shadeColor);
}

// Applies the starting colours through the same methods that later changes use. A colour that was
// not set leaves its parts as they are.
void ActorSkinControl::SetUp() {
    if (skinColor) ChangeSkinColor(*skinColor);
    if (lipsColor) ChangeLipsColor(*lipsColor);
    if (eyebrowColor) ChangeEyebrowColor(*eyebrowColor);
    if (shadeColor) ChangeShadeColor(*shadeColor);
}

// Body and face share one colour, so they are changed together.
void ActorSkinControl::ChangeSkinColor(engine::Color color) {
    Tint(skinBody, color);
    Tint(skinFace, color);
}

void ActorSkinControl::Tint(const Parts& parts, engine::Color color) {
    for (const auto& part : parts) {
        // An empty reference in a list is skipped.
        if (part) part->SetColor(color);
    }
}

}  // namespace quenby
