#pragma once

#include "avatar/model/CatalogueRecords.h"
#include "engine/core/Xml.h"

namespace quenby::Parser {

/// Reads the avatar catalogue into the loaded book, or into a new one when there is none. An authoring error
/// is a `Fault` with its place; the entries before it stay.
void ReadEditorCharacter();
/// Adds only the first section of clothes colours.
void LoadClothesColors();

MyColor GetMyColor(const engine::XmlElement& xmlColor);
HairType GetHairType(const engine::XmlElement& xmlHair);
ClothesType GetClothesType(const engine::XmlElement& xmlClothes);
EarringType GetEarringType(const engine::XmlElement& xmlEarrings);
HairAccessories GetHairAccessories(const engine::XmlElement& xmlAccessories);

}  // namespace quenby::Parser
