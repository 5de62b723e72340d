/*
 * Writes small scene files and checks what the Parser scanners find in them: actions, actors and
 * moments. One test reads XML scenes in two languages, the other a chat scene held in a text file
 * and a JSON file.
 */
#include "support/StoryTest.h"
#include "tools/model/StoryScanners.h"

namespace quenby {
namespace {

using namespace testing;
using Scanners = tests::StoryTest;

TEST_F(Scanners, FindTheActionsActorsAndMomentsOfAScene) {
    WriteStory({"1", "2"});
    WriteXml("2/_usa/scene_2.xml", R"(<scene><storyItem>
      <storyItem><line actor="Bo" action="NextScene_Check1#"/><line actor="Ann"/></storyItem>
      <answer actor="Cy" action="NextScene_3#MomentAnimStay_C"/>
      <question actor="Ann" action="MomentAnimStay_A#MomentAnimStay_B#SoundOn_Rain"/>
      <line actor="Narator" action="MomentAnimStay_Off#MomentAnimStay_D"/>
    </storyItem></scene>)");
    WriteXml("2/_pt/scene_2.xml", R"(<scene><storyItem>
      <line action="MomentAnimStay_Video"/><line action="MomentAnimStay_VideoEnd"/>
      <line action="MomentAnimStay_0"/><line action="MomentAnimStay_Action1"/>
    </storyItem></scene>)");
    Restart();
    const SceneActionData actions = Parser::GetSceneActionData(Parser::FormPath("scene_2"));
    EXPECT_THAT(actions.nextActionList, ElementsAre("NextScene_3", "Check"));
    EXPECT_THAT(actions.soundActionList, ElementsAre("SoundOn_Rain"));
    // The five MomentAnimStay pieces and the empty one after the closing # of "NextScene_Check1#"
    // make 6.
    EXPECT_THAT(actions.otherActionList, AllOf(SizeIs(6), Contains("")));
    // Cy, who has just an answer, and Narator are left out, and Ann is listed once though two
    // elements name her.
    EXPECT_THAT(Parser::ReadSceneActors({"2", "scene_2"}, "_usa"), ElementsAre("Ann", "Bo"));
    // This is no plain count of MomentAnimStay pieces: _usa has five and _pt four, yet both give
    // 1.
    EXPECT_EQ(Parser::ReadSceneMoments({"2", "scene_2"}, "_usa"), 1);
    EXPECT_EQ(Parser::ReadSceneMoments({"2", "scene_2"}, "_pt"), 1);
    EXPECT_EQ(Parser::ReadSceneMoments({"2", "scene_2"}, ""), 0);
    EXPECT_THROW(Parser::ReadSceneActors({"2", "scene_2"}, "_fr"), engine::Fault);
}

TEST_F(Scanners, AChatSceneHasOnlyTheActionsOfItsTopLevel) {
    WriteXml("1/_usa/scene_1.txt", "Look <b>here</b>");
    WriteXml("1/JSON/scene_1.json",
             R"({"chat": [{"actions": ["NextScene_2"], "answer": [{"chat": [{"actions": ["Deep"]}]}]}]})");
    // FieldsAre matches members in the order of their declaration, so reordering or adding one in
    // SceneActionData breaks this. "Deep" sits in a chat nested under an answer and must not
    // appear.
    EXPECT_THAT(Parser::GetSceneActionData("Quenby/XML/1/_usa/scene_1"),
                FieldsAre(IsEmpty(), IsEmpty(), ElementsAre("NextScene_2")));
    EXPECT_THAT(Parser::ReadSceneActors({"1", "scene_1"}, "_usa"), IsEmpty());
}

}  // namespace
}  // namespace quenby
