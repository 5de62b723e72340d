#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace quenby {

/// The outfits that the answers of a chapter's clothes choice stand for.
struct ClothesAnswers {
    /// The answer keeps what the heroine is wearing.
    static constexpr int noOutfit = -1;

    struct AnswerInfo {
        static void Describe(engine::Type<AnswerInfo>& type) {
            type.Field("clothesId", &AnswerInfo::clothesId).Field("thumbnail", &AnswerInfo::thumbnail);
        }

        int clothesId = noOutfit;
        engine::Asset<engine::Sprite> thumbnail;
    };

    static void Describe(engine::Type<ClothesAnswers>& type) { type.Field("infos", &ClothesAnswers::infos); }
    static engine::Asset<ClothesAnswers> Load(std::string_view path) {
        return engine::LoadRecord<ClothesAnswers>(path);
    }

    std::vector<AnswerInfo> infos;
};

}  // namespace quenby
