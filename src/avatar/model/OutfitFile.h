#pragma once

#include "avatar/model/ClothesData.h"

/// The outfit that the heroine wears, kept as Clothes.xml in the data folder.
namespace quenby::Parser {

/// A file that is missing is made; one that is damaged is set aside and made anew.
ClothesData LoadClothes();
/// An outfit with fewer slots than the file is a `Fault`, and nothing is written.
void SaveOutfit(const ClothesData& cd);
/// Replaces the file by that of the default outfit.
void GenerateClothesState();
void SetOutfitOption(int option);

}  // namespace quenby::Parser
