/*
 * Drives the rating screen with a quest of goal 4 in the global state and checks the looks it
 * draws and the effect of a vote. The fixture loads the screen before each test, and the tests
 * read the outcome from the objects of the scene, where a piece counts as worn only while its
 * object is active.
 */
#include <set>

#include "menus/model/Quest.h"
#include "menus/rating/RatingManager.h"
#include "story/model/StoryState.h"
#include "support/GameplayTest.h"

using namespace quenby;

namespace {

using Wardrobe = ActorClothesControl;

class RatingGame : public tests::GameplayTest {
protected:
    RatingGame() {
        GlobalVariables::currentQuest = std::make_shared<Quest>();
        GlobalVariables::currentQuest->goal = 4;
        GlobalVariables::currentQuest->type = QuestType::CorrectRate;
        engine::Screens::Load("RatingScene");
        RunFrames(3);
        game = engine::FindComponent<RatingManager>();
    }
    ~RatingGame() override { GlobalVariables::currentQuest.reset(); }

    static auto Worn(Wardrobe::Slot slot) {
        // The test for emptiness comes first, so front() is not reached for an empty piece.
        return std::ranges::count_if(
            engine::FindComponent<Wardrobe>()->PiecesOf(slot),
            [](const OutfitPiece& piece) { return !piece.IsEmpty() && piece.outfit.front()->IsActive(); });
    }

    engine::Ref<RatingManager> game;
};

TEST_F(RatingGame, EveryLookIsADressOrATopWithABottomAndNothingIsLeftOn) {
    constexpr int looks = 200;
    int dresses = 0;
    for (int look = 0; look < looks; ++look) {
        game->GenerateRandomGirl();
        // Either one dress or one top, but not both. With the next line, a top comes with one
        // bottom and a dress with none.
        ASSERT_EQ(Worn(Wardrobe::Dress) + Worn(Wardrobe::Top), 1);
        ASSERT_EQ(Worn(Wardrobe::Top), Worn(Wardrobe::Bottom));
        ASSERT_LE(Worn(Wardrobe::Jacket), 1);
        ASSERT_LE(Worn(Wardrobe::Scarf), 1);
        dresses += Worn(Wardrobe::Dress);
    }
    // With 200 looks, 50 to 150 dresses pass: wide enough for a fair draw, yet a draw stuck on one
    // kind fails.
    EXPECT_NEAR(dresses, looks / 2, looks / 4);
}

TEST_F(RatingGame, EveryHairStyleComesUp) {
    const auto& styles = GlobalVariables::Book().dicHairType;
    std::set<std::string> seen;
    for (int look = 0; look < 200; ++look) {
        game->GenerateRandomGirl();
        for (const auto& [id, style] : styles) {
            if (engine::Find(style->front)->IsActive()) seen.insert(id);
        }
    }
    EXPECT_EQ(seen.size(), styles.size());
}

TEST_F(RatingGame, AVoteIsNoStepOfAnotherKindOfQuest) {
    game->LikeButton();
    EXPECT_EQ(GlobalVariables::currentQuest->currentProgress, 0);
    EXPECT_FALSE(engine::Find("Desk/Progress")->IsActive());
}

}  // namespace
