/*
 * Turns names from the story into pictures, either through a path under the project's name or by
 * searching a given list. The three sprite lookups treat "null" as no picture and log a miss,
 * while the texture lookup stays silent. All of them can return nothing, so callers have to test
 * the result.
 */
#include "story/StorySprites.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "story/model/Project.h"

namespace quenby::GlobalVariables {
namespace {

using engine::Asset;
using engine::Sprite;

constexpr std::string_view noName = "null";

}  // namespace

Asset<Sprite> GetSpriteEmotion(std::string_view emotion, const ActorData& actor, engine::Place place) {
    // An actor's phone variant shares the pictures of the plain one: "Mia_Phone" with the texture
    // "actor_1" and the emotion "Smile" looks for "Texture/actor_1/Mia_Smile" under the project.
    // The log below keeps the full name.
    const std::string figure = engine::ReplaceAll(actor.name, "_Phone", "");
    const std::string path = fmt::format("{}/Texture/{}/{}_{}", projectName, actor.texture, figure, emotion);
    auto sprite = emotion == noName ? nullptr : Sprite::Find(path);
    if (!sprite && actor.name != "Narator" && actor.name != "Narator_Clock") {
        const std::string where = place.file.empty() ? "" : fmt::format(" ({})", place.ToString());
        engine::Log::Error(fmt::format("ERROR: Ne postoji Emo sa imenom: {}_{} u tex {}{}", actor.name,
                                       emotion, actor.texture, where));
    }
    return sprite;
}

Asset<Sprite> GetSpriteByName(std::string_view name, std::string_view texturePath) {
    auto sprite =
        name == noName ? nullptr : Sprite::Find(fmt::format("{}/{}/{}", projectName, texturePath, name));
    if (!sprite)
        engine::Log::Error(fmt::format("Ne postoji Sprite sa imenom: {} , u tex : {}", name, texturePath));
    return sprite;
}

Asset<Sprite> GetSpriteFromSpriteArray(const std::vector<Asset<Sprite>>& sprites, std::string_view name) {
    const auto found = std::ranges::find(sprites, name, &Sprite::Name);
    // The name is tested even after a match, so a sprite that is itself called "null" is never
    // returned.
    if (name != noName && found != sprites.end()) return *found;
    engine::Log::Error(fmt::format("Ne postoji Sprite sa imenom: {} , u zadatoj sliti", name));
    return nullptr;
}

Asset<engine::Texture> GetTexture2D(std::string_view name) {
    // The picture is looked up as a sprite, and its texture is handed on.
    const auto sprite = Sprite::Find(fmt::format("{}/Textures/{}", projectName, name));
    return sprite ? sprite->GetTexture() : nullptr;
}

}  // namespace quenby::GlobalVariables
