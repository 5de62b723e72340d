#pragma once

#include "avatar/model/AvatarCatalogue.h"

/// The saved look of the heroine: a catalogue id for each parameter. Setters save at once. A "Key" getter
/// gives the id, and its sibling gives the loaded catalogue's record for it, if there is one.
namespace quenby::GlobalVariables {

/// A parameter that was never set is saved as "0".
std::string GetAvatarParameter(std::string_view param);
void SetAvatartParameter(std::string_view idKey, std::string_view param);

void SetAvatartHairType(std::string_view id);
std::string GetAvatartHairTypeKey();
Record<HairType> GetAvatartHairType();

void SetAvatartHairColor(std::string_view id);
std::string GetAvatartHairColorKey();
Record<MyColor> GetAvatartHairColor();

void SetAvatartHairColor2(std::string_view id);
std::string GetAvatartHairColorKey2();
Record<MyColor> GetAvatartHairColor2();

void SetAvatartEyeColor(std::string_view id);
std::string GetAvatartEyeColorKey();
Record<MyColor> GetAvatartEyeColor();

void SetAvatarEyeColor2(std::string_view id);
std::string GetAvatarEyeColorKey2();
Record<MyColor> GetAvatarEyeColor2();

void SetAvatarEyebrowColor(std::string_view id);
std::string GetAvatarEyebrowColorKey();
Record<MyColor> GetAvatarEyebrowColor();

void SetAvatarShadeColor(std::string_view id);
std::string GetAvatarShadeColorKey();
Record<MyColor> GetAvatarShadeColor();

void SetAvatarClothesColor(std::string_view id);
std::string GetAvatarClothesColorKey();
Record<MyColor> GetAvatarClothesColor();

void SetAvatartSkinColor(std::string_view id);
std::string GetAvatartSkinColorKey();
Record<MyColor> GetAvatartSkinColor();

void SetAvatartLipsColor(std::string_view id);
std::string GetAvatartLipsColorKey();
Record<MyColor> GetAvatartLipsColor();

void SetAvatartClothesType(std::string_view id);
std::string GetAvatartClothesTypeKey();
Record<ClothesType> GetAvatartClothesType();

void SetAvatarEarringType(std::string_view id);
std::string GetAvatarEarringTypeKey();
Record<EarringType> GetAvatarEarringType();

void SetAvatarGlassesType(std::string_view id);
std::string GetAvatarGlassesTypeKey();

void SetAvatarNecklaceType(std::string_view id);
std::string GetAvatarNecklaceTypeKey();

void SetAvatartHairAccessories(std::string_view id);
std::string GetAvatartHairAccessoriesKey();
Record<HairAccessories> GetAvatartHairAccessories();

}  // namespace quenby::GlobalVariables
