#pragma once

#include "stage/builder/ClothesAnswers.h"
#include "stage/builder/SceneContainer.h"

namespace quenby {

/// Offers a chapter's stages and clothes answers while its file of `Stages/` is loaded.
class ChapterHolder final : public engine::Component {
public:
    static void Describe(engine::Type<ChapterHolder>& type);

    static inline engine::Ref<ChapterHolder> instance;

    /// The name is "Answer_" and an entry's number; any other is a `Fault`.
    int GetClothesId(std::string_view answerName) const { return Entry(answerName).clothesId; }
    engine::Asset<engine::Sprite> GetClothesThumbnail(std::string_view answerName) const {
        return Entry(answerName).thumbnail;
    }
    int ClothesAnswerCount() const { return answers ? static_cast<int>(answers->infos.size()) : 0; }

    void SetUp() override { instance = this; }

    engine::Asset<SceneContainer> chapter;
    engine::Asset<ClothesAnswers> answers;

private:
    const ClothesAnswers::AnswerInfo& Entry(std::string_view answerName) const;
};

}  // namespace quenby
