/*
 * Plays short written stories on the gameplay screen and checks how the stage stages them: camera
 * moves, kiss animations, speakers who leave and return, flowers and moved actors. Each test joins
 * its lines with Say or Ask, hands them to Play, and then alternates a story step or a director
 * call with RunFrames or RunSeconds. The waits matter because the checks read animator states and
 * positions that change over time. Line and IsShown tell what the player would see at that moment.
 */
#include "engine/render/CanvasGroup.h"
#include "stage/director/ActorManager.h"
#include "support/GameplayTest.h"

namespace tests {
namespace {

using namespace quenby;
using engine::Animator;
using engine::FindComponent;

using StageDirector = GameplayTest;

TEST_F(StageDirector, TheCameraTurnsToEachNewSpeakerAndLeavesTheOthersOutOfView) {
    const struct {
        std::string_view speaker, move;
    } turns[] = {{"Me", "PanLeft"}, {"Me", "ArriveLeft"}, {"Taiven", "PanRight"}, {"Mirsel", "Swap"},
                 {"Me", "PanLeft"}, {"Oqa", "PanRight"},  {"Taiven", "PanRight"}, {"Narrator", "Swap"}};
    // The Narrator opens, so that even the first turn is reached by a call of Next.
    std::string items = Say("Narrator", "First");
    // The length of the story so far serves as the text, and since it grows with each line, no two
    // lines read the same.
    for (const auto& turn : turns) items += Say(turn.speaker, std::to_string(items.size()));
    Play(items, festival);
    for (const auto& turn : turns) {
        Story().Next();
        // The camera's state is read one frame after the step, before the 0.4 seconds in which the
        // actors settle.
        RunFrames(1);
        EXPECT_EQ(FindComponent<Animator>("Actor Camera")->CurrentState(), turn.move) << turn.speaker;
        RunSeconds(0.4);
        // The holder named like the speaker rests at 0 and the others at 50: in Taiven's turn,
        // Taiven is at 0 and Me at 50.
        for (const auto& holder : engine::Find("Actors")->Children())
            EXPECT_EQ(holder->LocalPosition().y, holder->Name() == turn.speaker ? 0 : 50) << turn.speaker;
    }
}

TEST_F(StageDirector, AKissWaitsForTheChoiceToClose) {
    Play(Ask("Choices", 2));
    ReadOn();
    const auto director = FindComponent<ActorManager>();
    director->KissAnimation("Dorvik", "Move");
    // The choice is still open when this second mode arrives, so it has to wait: mode stays 0 here
    // and becomes 2 once an answer is clicked.
    director->KissAnimation("Dorvik", "Slap");
    const auto kiss = FindComponent<Animator>("Talk/Me_Dorvik");
    EXPECT_TRUE(kiss->Owner().IsActive());
    EXPECT_EQ(kiss->GetInteger("mode"), 0);

    Click("Choiceser/Answers/Answer_0");
    RunSeconds(0.2);
    EXPECT_EQ(kiss->GetInteger("mode"), 2);
}

TEST_F(StageDirector, EachEndOfAKissMovesTheStoryOnAndLeavesTheStage) {
    Play(Say("Me", "Kiss") + Say("Me", "Slap") + Say("Me", "Push") + Say("Me", "After"));
    const auto director = FindComponent<ActorManager>();
    // Each line's text equals the mode that ends it, so Line() shows that the story neither ran
    // ahead during "Move" nor stayed behind afterwards.
    for (const char* mode : {"Kiss", "Slap", "Push"}) {
        director->KissAnimation("Branzel", "Move");
        RunSeconds(2);
        ASSERT_TRUE(IsShown("Me_Branzel")) << mode;
        ASSERT_EQ(Line(), mode);
        director->KissAnimation("Branzel", mode);
        // This story has no choice whose closing could release the animation, so the test makes
        // the call itself.
        director->CheckFinishChoiceser();
        RunSeconds(2);
        EXPECT_FALSE(IsShown("Me_Branzel")) << mode;
    }
    EXPECT_EQ(Line(), "After");
}

TEST_F(StageDirector, ASpeakerWhoIsSentAwayComesBackWithTheLine) {
    Play(Say("Taiven", "Hello") + Say("Narrator", "Later") + Say("Me", "After"));
    const auto director = FindComponent<ActorManager>();
    for (const auto& [speaker, line] : {std::pair{"Taiven", "Hello"}, {"Narrator", "Later"}}) {
        director->ShowCurrentActor(false);
        RunSeconds(0.5);
        EXPECT_EQ(director->currentActor, "none");
        EXPECT_EQ(Line(), "");
        director->ShowCurrentActor(true);
        RunSeconds(0.5);
        EXPECT_EQ(director->currentActor, speaker);
        EXPECT_EQ(Line(), line);
        ReadOn();
    }
}

TEST_F(StageDirector, FlowersAMovedActorAndATurnedBackground) {
    Play(Say("Me", "Hello"));
    const auto director = FindComponent<ActorManager>();
    director->FlowerAnimation("Rumbek", "Give");
    EXPECT_EQ(engine::Find("Talk")->Children().back()->Name(), "Flower_Rumbek");
    EXPECT_TRUE(IsShown("Flower_Rumbek"));

    director->BackgroundSet("Me");
    director->MoveActor("Me", 2);
    RunSeconds(0.5);
    EXPECT_EQ(FindComponent<Animator>("CanvasBack/Panel/Background")->CurrentState(), "Center");
    EXPECT_EQ(director->GetActor("Me")->LocalPosition().x, 2);

    // Confirming an answer undoes the move, x going from 2 back to 0, and leaves the text opaque
    // and the screen open to taps.
    Story().ConfirmChoseAnswer();
    EXPECT_EQ(director->GetActor("Me")->LocalPosition().x, 0);
    EXPECT_EQ(Story().actorText->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
    EXPECT_TRUE(Tap());
}

}  // namespace
}  // namespace tests
