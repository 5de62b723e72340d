/*
 * Finds an actor's emotion picture by a path built from the actor's data, and returns null when
 * there is none.
 */
#include "stage/director/EmotionSprite.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace quenby::GlobalVariables {

engine::Asset<engine::Sprite> GetSpriteEmotion(std::string_view emotion, const ActorData& actor) {
    if (emotion != "null") {
        // A phone variant shares the pictures of its actor: texture "A", name "Mirsel_Phone" and
        // emotion "Happy" lead to "Texture/A/Mirsel_Happy".
        const std::string owner = engine::ReplaceAll(actor.name, "_Phone", "");
        if (auto sprite = engine::Sprite::Find(fmt::format("Texture/{}/{}_{}", actor.texture, owner, emotion)))
            return sprite;
    }
    // These two names get null without a log entry.
    if (actor.name != "Narator" && actor.name != "Narator_Clock") {
        engine::Log::Info(
            fmt::format("ERROR: Ne postoji Emo sa imenom: {}_{} u tex {}", actor.name, emotion, actor.texture));
    }
    return nullptr;
}

}  // namespace quenby::GlobalVariables
