#pragma once

#include "engine/core/Xml.h"
#include "engine/render/Sprite.h"
#include "story/model/ActorData.h"

/// Pictures that the story names. A sprite that is missing, or named "null", is logged and gives nothing.
namespace quenby::GlobalVariables {

/// The sprite of a sprite actor in that emotion. The narrators have none, which is not logged; for the others
/// the log names the place of the line that asks for it, when there is one.
engine::Asset<engine::Sprite> GetSpriteEmotion(std::string_view emotion, const ActorData& actor,
                                               engine::Place place = {});
engine::Asset<engine::Sprite> GetSpriteByName(std::string_view name, std::string_view texturePath);
engine::Asset<engine::Sprite> GetSpriteFromSpriteArray(
    const std::vector<engine::Asset<engine::Sprite>>& sprites, std::string_view name);
/// Empty when there is no such texture.
engine::Asset<engine::Texture> GetTexture2D(std::string_view name);

}  // namespace quenby::GlobalVariables
