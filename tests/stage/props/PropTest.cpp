/*
 * Plays short stories whose actions bring props on stage and checks that each prop appears, does
 * its part and gives the stage back. Most props are started by the action of a line; the ball is
 * moved by direct calls to the story. The recurring question is who moves the story on, and when:
 * a mini game does it by itself, a postcard holds back the arrow until it is closed, and found
 * things vanish with time.
 */
#include "engine/text/Label.h"
#include "stage/director/StagePaths.h"
#include "support/GameplayTest.h"

namespace tests {
namespace {

using namespace quenby;

class Props : public GameplayTest {
protected:
    static constexpr Place boatyard{2, 1, "scene_25a"};
};

TEST_F(Props, EachMiniGameShowsItsAnimalAndMovesTheStoryOnOnce) {
    Play(Say("Narrator", "One", "MiniGame_Boar") + Say("Narrator", "Two", "MiniGame_Bear") +
         Say("Narrator", "Three") + Say("Narrator", "Four"));
    // The second pass starts where the first one ends: firing at the boar leads to "Two", whose
    // own action opens the bear's game.
    for (const auto& [animal, other, next] : {std::array{"MiniGame/Boar", "MiniGame/Bear", "Two"},
                                              std::array{"MiniGame/Bear", "MiniGame/Boar", "Three"}}) {
        RunSeconds(3);
        EXPECT_TRUE(IsShown(animal));
        EXPECT_FALSE(IsShown(other));
        EXPECT_FALSE(IsShown("HolderTexBox/Arrow"));
        ASSERT_TRUE(IsShown("ButtonFire"));
        Click("ButtonFire");
        // The second click comes while the first shot still counts, and must not move the story
        // twice. "Four" exists so that such a double step after the bear would show.
        Click("ButtonFire");
        RunSeconds(2.5);
        EXPECT_EQ(Line(), next);
    }
    EXPECT_FALSE(IsShown("MiniGame"));
}

TEST_F(Props, TheArrowWaitsUntilThePostcardIsClosed) {
    Play(Say("Narrator", "One", "MomentAnimShare"));
    RunSeconds(1);
    EXPECT_FALSE(IsShown("HolderTexBox/Arrow"));
    Click("MomentShare/ButtonClose");
    RunFrames(1);
    EXPECT_TRUE(IsShown("HolderTexBox/Arrow"));
}

TEST_F(Props, TheBallFliesOffAndIsCaught) {
    Play(Say("Narrator", "One"));
    Story().BallSetActive("On");
    const auto ball = Stage::Require("BasketballMoving/Ball");
    // Taken before the flight, because "Back" must return the ball to exactly this place.
    const float held = ball->WorldPosition().x;
    Story().BallAnimation("Fly");
    RunSeconds(1);
    EXPECT_GT(ball->WorldPosition().x, 5.4f);
    Story().BallAnimation("Back");
    RunSeconds(1);
    EXPECT_FLOAT_EQ(ball->WorldPosition().x, held);
    Story().BallSetActive("Off");
    EXPECT_FALSE(ball->IsActive());
}

TEST_F(Props, FoundThingsPutThemselvesAwayAndShowAgain) {
    // Six actions joined by "#" start in the same line, so no prop may wait for another or hide
    // it.
    const std::string all = "FoundItem#FoundItem2#PhotoAnim#PaperAnim#Unconscios#MomentAnim";
    Play(Say("Narrator", "One", all) + Say("Narrator", "Two", all));
    for (const bool isFirst : {true, false}) {
        // The things are visible as soon as the line is reached and must be gone six seconds
        // later. The second line repeats them all, which fails if a prop cannot be started again.
        for (const bool shown : {true, false}) {
            for (const char* prop :
                 {"FoundItem", "FoundItem2", "FoundPhoto", "PaperFlaying", "Unconscious", "Moment"})
                EXPECT_EQ(IsShown(prop), shown) << prop;
            RunSeconds(6);
        }
        if (isFirst) ReadOn();
    }
}

TEST_F(Props, ACallRingsAndIsAnswered) {
    Play(Say("Mirsel_Phone", "One", "AnimationActor_Call") +
         Say("Mirsel_Phone", "Two", "AnimationActor_InCall"));
    EXPECT_TRUE(IsShown("Phone/Ringing"));
    EXPECT_FALSE(IsShown("Phone/Talking"));
    ReadOn();
    EXPECT_FALSE(IsShown("Phone/Ringing"));
    EXPECT_TRUE(IsShown("Phone/Talking"));
    // The caller's name is the part of the speaker before the underscore: "Mirsel_Phone" shows
    // "Mirsel".
    EXPECT_EQ(TextAt("Phone/Caller"), "Mirsel");
}

TEST_F(Props, AThreadKeepsEachMessageWholeAndShowsTheNewest) {
    const std::string words = "A message that is long enough to be cut short by a tap, and to wrap ";
    constexpr int count = 7;
    std::string items;
    // The messages alternate between the two sides, even numbers from one and odd ones from the
    // other.
    for (int i = 0; i < count; ++i)
        items += Say("Chat_Sms", words + std::to_string(i),
                     i % 2 ? "AnimationActor_SMSOther" : "AnimationActor_SMSMe");
    Play(items + Say("Narrator", "After"), boatyard);
    for (int i = 0; i < count; ++i) {
        // The tap falls while the message is still being written, which is where its text could be
        // cut short.
        Tap();
        RunFrames(1);
        ReadOn();
    }

    const auto thread = Stage::Require("Phone/Thread");
    const auto labels = thread->GetComponentsInChildren<engine::Label>();
    // ReadOn has left the last message for "After" by now, and the thread must still hold all
    // seven.
    ASSERT_EQ(std::ssize(labels), count);
    // Each message ends in its number, so finding the words and the number together proves that
    // the end was not lost.
    for (int i = 0; i < count; ++i)
        EXPECT_THAT(labels[i]->VisibleText(), testing::StartsWith(words + std::to_string(i)));
    // With y growing upwards, the first message has been pushed over the thread's upper edge,
    // while the newest lies above the lower one.
    EXPECT_GT(labels.front()->Owner().WorldRect().max.y, thread->WorldRect().max.y);
    EXPECT_GT(labels.back()->Owner().WorldRect().min.y, thread->WorldRect().min.y);
}

}  // namespace
}  // namespace tests
