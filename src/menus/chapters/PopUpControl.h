#pragma once

#include "engine/scene/Template.h"
#include "engine/text/Label.h"

namespace quenby {

class ChapterPreview;

/// Asks before coins are spent on a priced answer, a fast pass or a reset of the story.
class PopUpControl final : public engine::Component {
public:
    static void Describe(engine::Type<PopUpControl>& type);

    /// The buy button.
    void UnlockChapter();
    void OnEnable() override;

    engine::Ref<ChapterPreview> chapterPreview;

private:
    int ChapterPrice() const;
    void ShowOffer(const std::string& description, const std::string& action, int coins);
    void BurstCoins() const;

    int chapterCost = 20, resetStoryCost = 10;
    engine::Asset<engine::Template> coinParticles;
    engine::Ref<engine::Label> price, descText, buyText;
};

}  // namespace quenby
