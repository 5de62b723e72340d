/*
 * Dresses the figure from the ids that the player's state holds. Each id is read through a getter
 * of GlobalVariables, and most features look it up in the catalogue with Known before the matching
 * setter applies the record. WearSavedLook does the features first and the clothes after them,
 * while SetRealClothesActorMe first overwrites saved ids with defaults and then shows default
 * records.
 */
#include "avatar/model/SavedLook.h"
#include "engine/core/Log.h"
#include "stage/actors/ActorControl.h"
#include "story/model/StoryState.h"

namespace quenby {
namespace {

using namespace GlobalVariables;

// Returns a copy of the record, so the caller holds no reference into the catalogue. If "7" is
// saved but not listed, a warning is logged and entry "0" is used; if that is missing too, the
// result is a default T.
template <class T>
T Known(const TextMap<Record<T>>& records, const std::string& id) {
    Record<T> record = EntryOf(records, id);
    if (!record) {
        engine::Log::Warning(fmt::format("The catalogue lacks the saved id \"{}\"", id));
        record = EntryOf(records, "0");
    }
    return record ? *record : T();
}

}  // namespace

void ActorControl::WearSavedFeatures() {
    const AvatarCatalogue& catalogue = Book();
    SetHair(Known(catalogue.dicHairType, GetAvatartHairTypeKey()));
    SetHairColor(Known(catalogue.dicColorHair, GetAvatartHairColorKey()));
    SetHairColor2(Known(catalogue.dicColorHair2, GetAvatartHairColorKey2()));
    SetEyeColor(Known(catalogue.dicColorEye, GetAvatartEyeColorKey()).col);
    SetEyeColor2(Known(catalogue.dicColorEye, GetAvatarEyeColorKey2()).col);
    SetSkinColor(Known(catalogue.dicColorSkin, GetAvatartSkinColorKey()).col);
    SetLipsColor(Known(catalogue.dicColorLips, GetAvatartLipsColorKey()).col);
    // Shades take their colours from the lips list, and eyebrows below take theirs from the hair
    // list.
    SetShadeColor(Known(catalogue.dicColorLips, GetAvatarShadeColorKey()).col);
    SetEyebrowColor(Known(catalogue.dicColorHair, GetAvatarEyebrowColorKey()).col);
    SetEarrings(Known(catalogue.dicEarringType, GetAvatarEarringTypeKey()).idEarring);
    SetNecklace(GetAvatarNecklaceTypeKey());
    SetGlasses(GetAvatarGlassesTypeKey());
    SetAccessories(Known(catalogue.dicHairAccessories, GetAvatartHairAccessoriesKey()));
}

std::string ActorControl::WearSavedLook() {
    WearSavedFeatures();
    const std::string outfit = Known(Book().dicClothesType, GetAvatartClothesTypeKey()).idClothes;
    SetClothes(outfit);
    if (actorClothesControl) {
        // Painting comes after SetClothes, so that it meets the new outfit.
        actorClothesControl->PaintClothes();
        actorClothesControl->ClothesSettingFunc();
    }
    return outfit;
}

// The argument has no effect: the outfit is the one listed under "1". The hair accessories are not
// reset, so the saved ones are worn again.
void ActorControl::SetRealClothesActorMe(std::string_view /*ignored*/) {
    for (const auto save : {SetAvatartHairType, SetAvatartHairColor, SetAvatartHairColor2, SetAvatartEyeColor,
                            SetAvatarEyeColor2, SetAvatartSkinColor, SetAvatartLipsColor,
                            SetAvatarEyebrowColor, SetAvatarShadeColor}) {
        save("0");
    }
    SetAvatartClothesType("1");

    const AvatarCatalogue& catalogue = Book();
    SetHair(Known(catalogue.dicHairType, "0"));
    SetHairColor(Known(catalogue.dicColorHair, "0"));
    SetEyeColor(Known(catalogue.dicColorEye, "0").col);
    SetEyeColor2(Known(catalogue.dicColorEye, "0").col);
    SetSkinColor(Known(catalogue.dicColorSkin, "0").col);
    SetClothes(Known(catalogue.dicClothesType, "1").idClothes);
    SetAccessories(Known(catalogue.dicHairAccessories, GetAvatartHairAccessoriesKey()));
    SetEyebrowColor(Known(catalogue.dicColorHair, "0").col);
    SetShadeColor(Known(catalogue.dicColorLips, "0").col);
}

}  // namespace quenby
