/*
 * Ties each part of the look to one key of SaveManager. A setter stores a catalogue id under that
 * key and writes the save; a key getter reads the id back, and a record getter looks that id up in
 * the Book at the time of the call. The reads end in GetAvatarParameter and the writes in
 * SetAvatartParameter. The key strings are the link to existing saves: a setter and its getter
 * must use the same one, letter for letter.
 */
#include "avatar/model/SavedLook.h"

#include "story/model/SaveManager.h"
#include "story/model/StoryState.h"

namespace quenby::GlobalVariables {

// A read can also write: the first read of a key that has no value stores "0" and saves, so later
// reads find it.
std::string GetAvatarParameter(std::string_view param) {
    if (SaveManager::HasKey(param)) return SaveManager::GetString(param);
    SetAvatartParameter("0", param);
    return "0";
}

// The id comes first and the parameter second. Both are string views, so swapped arguments would
// compile and store the parameter's name under the id.
void SetAvatartParameter(std::string_view idKey, std::string_view param) {
    SaveManager::SetString(param, idKey);
    SaveManager::Save();
}

// The id is stored without a look at the catalogue, so it is the record getter that finds out
// whether a style has it.
void SetAvatartHairType(std::string_view id) {
    SetAvatartParameter(id, "AvatartHairType");
}
std::string GetAvatartHairTypeKey() {
    return GetAvatarParameter("AvatartHairType");
}
Record<HairType> GetAvatartHairType() {
    return Book().GetHairType(GetAvatartHairTypeKey());
}

void SetAvatartHairColor(std::string_view id) {
    SetAvatartParameter(id, "AvatartHairColor");
}
std::string GetAvatartHairColorKey() {
    return GetAvatarParameter("AvatartHairColor");
}
Record<MyColor> GetAvatartHairColor() {
    return Book().GetHairColor(GetAvatartHairColorKey());
}

void SetAvatartHairColor2(std::string_view id) {
    SetAvatartParameter(id, "AvatartHairColor2");
}
std::string GetAvatartHairColorKey2() {
    return GetAvatarParameter("AvatartHairColor2");
}
// The second colour has its own key and its own lookup, so choosing it leaves the first as it is.
Record<MyColor> GetAvatartHairColor2() {
    return Book().GetHairColor2(GetAvatartHairColorKey2());
}

void SetAvatartEyeColor(std::string_view id) {
    SetAvatartParameter(id, "AvatartEyeColor");
}
std::string GetAvatartEyeColorKey() {
    return GetAvatarParameter("AvatartEyeColor");
}
Record<MyColor> GetAvatartEyeColor() {
    return Book().GetEyeColor(GetAvatartEyeColorKey());
}

void SetAvatarEyeColor2(std::string_view id) {
    SetAvatartParameter(id, "AvatarEyeColor2");
}
std::string GetAvatarEyeColorKey2() {
    return GetAvatarParameter("AvatarEyeColor2");
}
Record<MyColor> GetAvatarEyeColor2() {
    return Book().GetEyeColor2(GetAvatarEyeColorKey2());
}

void SetAvatarEyebrowColor(std::string_view id) {
    SetAvatartParameter(id, "AvatarEyebrowColor");
}
std::string GetAvatarEyebrowColorKey() {
    return GetAvatarParameter("AvatarEyebrowColor");
}
Record<MyColor> GetAvatarEyebrowColor() {
    return Book().GetEyebrowColor(GetAvatarEyebrowColorKey());
}

// The key is spelled "Avatart" although the function says "Avatar"; renaming it to match would
// make existing saves read as "0".
void SetAvatarShadeColor(std::string_view id) {
    SetAvatartParameter(id, "AvatartShadeColor");
}
std::string GetAvatarShadeColorKey() {
    return GetAvatarParameter("AvatartShadeColor");
}
Record<MyColor> GetAvatarShadeColor() {
    return Book().GetShadeColor(GetAvatarShadeColorKey());
}

void SetAvatarClothesColor(std::string_view id) {
    SetAvatartParameter(id, "AvatarClothesColor");
}
std::string GetAvatarClothesColorKey() {
    return GetAvatarParameter("AvatarClothesColor");
}
Record<MyColor> GetAvatarClothesColor() {
    return Book().GetClothesColor(GetAvatarClothesColorKey());
}

void SetAvatartSkinColor(std::string_view id) {
    SetAvatartParameter(id, "AvatartSkinColor");
}
std::string GetAvatartSkinColorKey() {
    return GetAvatarParameter("AvatartSkinColor");
}
Record<MyColor> GetAvatartSkinColor() {
    return Book().GetSkinColor(GetAvatartSkinColorKey());
}

void SetAvatartLipsColor(std::string_view id) {
    SetAvatartParameter(id, "AvatartLipsColor");
}
std::string GetAvatartLipsColorKey() {
    return GetAvatarParameter("AvatartLipsColor");
}
Record<MyColor> GetAvatartLipsColor() {
    return Book().GetLipsColor(GetAvatartLipsColorKey());
}

void SetAvatartClothesType(std::string_view id) {
    SetAvatartParameter(id, "AvatartClothesType");
}
std::string GetAvatartClothesTypeKey() {
    return GetAvatarParameter("AvatartClothesType");
}
Record<ClothesType> GetAvatartClothesType() {
    return Book().GetClothesType(GetAvatartClothesTypeKey());
}

void SetAvatarEarringType(std::string_view id) {
    SetAvatartParameter(id, "AvatarEarringType");
}
std::string GetAvatarEarringTypeKey() {
    return GetAvatarParameter("AvatarEarringType");
}
Record<EarringType> GetAvatarEarringType() {
    return Book().GetAvatarEarringType(GetAvatarEarringTypeKey());
}

void SetAvatarGlassesType(std::string_view id) {
    SetAvatartParameter(id, "AvatarGlassesType");
}
// Glasses have only an id here, as necklaces do: no record is looked up, so the caller works with
// the id itself.
std::string GetAvatarGlassesTypeKey() {
    return GetAvatarParameter("AvatarGlassesType");
}

void SetAvatarNecklaceType(std::string_view id) {
    SetAvatartParameter(id, "AvatarNecklaceType");
}
std::string GetAvatarNecklaceTypeKey() {
    return GetAvatarParameter("AvatarNecklaceType");
}

void SetAvatartHairAccessories(std::string_view id) {
    SetAvatartParameter(id, "AvatartHairAccessories");
}
std::string GetAvatartHairAccessoriesKey() {
    return GetAvatarParameter("AvatartHairAccessories");
}
Record<HairAccessories> GetAvatartHairAccessories() {
    return Book().GetHairAccessories(GetAvatartHairAccessoriesKey());
}

}  // namespace quenby::GlobalVariables
