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
    std::string items = Say("Narrator", "First");
    for (const auto& turn : turns) items += Say(turn.speaker, std::to_string(items.size()));
    Play(items, festival);
    for (const auto& turn : turns) {
        Story().Next();
        RunFrames(1);
        EXPECT_EQ(FindComponent<Animator>("Actor Camera")->CurrentState(), turn.move) << turn.speaker;
        RunSeconds(0.4);
        for (const auto& holder : engine::Find("Actors")->Children())
            EXPECT_EQ(holder->LocalPosition().y, holder->Name() == turn.speaker ? 0 : 50) << turn.speaker;
    }
}

TEST_F(StageDirector, AKissWaitsForTheChoiceToClose) {
    Play(Ask("Choices", 2));
    ReadOn();
    const auto director = FindComponent<ActorManager>();
    director->KissAnimation("Dorvik", "Move");
    director->KissAnimation("Dorvik", "Slap");
    const auto kiss = FindComponent<Animator>("Talk/Me_Dorvik");
    EXPECT_TRUE(kiss->Owner().IsActive());
    EXPECT_EQ(kiss->GetInteger("mode"), 0);

    Click("Choiceser/Answers/Answer_0");
    RunSeconds(0.2);
    EXPECT_EQ(kiss->GetInteger("mode"), 2);
}

}  // namespace
}  // namespace tests
