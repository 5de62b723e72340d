#pragma once

#include "engine/render/Sprite.h"
#include "story/model/ActorData.h"

namespace quenby::GlobalVariables {

/// The picture of a sprite actor in that emotion. One that its sheet lacks is logged, and gives none.
engine::Asset<engine::Sprite> GetSpriteEmotion(std::string_view emotion, const ActorData& actor);

}  // namespace quenby::GlobalVariables
