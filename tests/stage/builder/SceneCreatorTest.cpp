/*
 * Plays short stories and checks what is on stage, what is saved and which screen is active
 * afterwards. Most tests go through Play or Open and then look objects up by path; the last one
 * fills a SceneContainer by hand and needs no story.
 */
#include "platform/bridge/ZorvaneCMS.h"
#include "stage/builder/SceneContainer.h"
#include "story/GlobalVariables.h"
#include "story/model/SaveManager.h"
#include "support/GameplayTest.h"

namespace tests {
namespace {

using namespace quenby;

using SceneBuilding = GameplayTest;

TEST_F(SceneBuilding, ThePrologShowsOnlyBeforeTheFirstLine) {
    Play(Ask("Choices", 2) + Say("Me", "Title", "ShowChapterName") + Say("Me", "After"), train);
    EXPECT_EQ(TextAt("ChapterName/Holder/Text"), "Closing Time");
    // A tap is refused while the title is still up, and the 3 seconds that follow let it pass.
    EXPECT_FALSE(Tap());
    RunSeconds(3);
    EXPECT_FALSE(IsShown("BackgroundProlog"));
    ReadOn();
    Click("Choiceser/Answers/Answer_1");
    // Saved at the reply to answer 1, before the title line is reached, so that is where Open
    // resumes at the end.
    GlobalVariables::SaveCurrentProgress();

    // A title that the story itself asks for does not start its line again.
    ReadOn();
    EXPECT_TRUE(IsShown("BackgroundProlog"));
    RunSeconds(3);
    EXPECT_FALSE(IsShown("BackgroundProlog"));

    Open();
    EXPECT_EQ(Line(), "Response 1");
}

TEST_F(SceneBuilding, WhatTheNextSceneAlsoNeedsStaysOnStage) {
    Play(Say("Me", "Last"));
    // References taken before the scene changes tell a kept object from a new one of the same
    // name: they turn empty when their object is destroyed, as the background's must.
    const auto heroine = engine::Find("Actors/Me/Me"), narrator = engine::Find("Actor_Narrator");
    const auto background = engine::Find("CanvasBack/Panel");
    ReadOn();
    RunSeconds(1);
    EXPECT_TRUE(heroine && narrator);
    EXPECT_FALSE(background || engine::Find("Actors/Taiven") || engine::Find("Actor_Mirsel_Phone"));
    EXPECT_TRUE(engine::Find("Actors/Mirsel/Mirsel") && engine::Find("Actor_Oqa"));
}

TEST_F(SceneBuilding, EveryStorySceneButTheChaptersFirstAsksForAnAd) {
    const auto bridge = engine::Object::Create("Bridge")->AddComponent<ZorvaneCMS>();
    // The train scene comes twice, to show that the missing ad depends on the scene and not on its
    // being the first one played.
    for (const auto& [place, action] : {std::pair{train, ""}, {harbour, "Click"}, {train, ""}}) {
        bridge->lastAdAction.clear();
        Play(Say("Me", "Hello"), place);
        EXPECT_EQ(bridge->lastAdAction, action) << place.scene;
    }
}

TEST_F(SceneBuilding, AChapterWithoutAStageLeadsHome) {
    files.Write("Stages/1.xml", "<screen/>");
    Play(Say("Me", "Hello"));
    EXPECT_EQ(engine::Screens::Active().name, "MainMenu");
    EXPECT_TRUE(WasLogged("\"scene_2\" cannot be played: chapter 1 has no stage (Stages/1.xml)"));
}

TEST_F(SceneBuilding, ASceneWithoutAFileLeadsHomeAndKeepsThePosition) {
    files.Write("XML/StoryBook.xml", R"(<storyBook><chapter name="9" state="Unlock"><nameLanguages/>
                                          <scene name="scene_1"/><scene name="scene_2"/></chapter></storyBook>)");
    // Scenes count from 0, so this is scene_2. The scene and the story item must both survive the
    // failed opening, or the reader would lose the place.
    GlobalVariables::MoveStoryTo(0, 1);
    SaveManager::SetInt("currentStoryItem", 2);
    Open();
    EXPECT_EQ(engine::Screens::Active().name, "MainMenu");
    EXPECT_TRUE(WasLogged("\"scene_2\" cannot be played: it has no story items"));
    EXPECT_EQ(SaveManager::GetInt("currentScene"), 1);
    EXPECT_EQ(SaveManager::GetInt("currentStoryItem"), 2);
}

TEST_F(SceneBuilding, AnAddedSceneTakesEachActorsFirstFigure) {
    const auto figure = engine::Template::Load("Templates/Figures/Me");
    SceneContainer chapter;
    chapter.AddScene("scene_9", Actors{{{"Me", {figure}}, {"Ghost", {}}}});
    SceneContainer::Scene& scene = chapter.scenes.at(0);
    // The narrator is only among the canvas actors, yet FindActor must find it there too.
    scene.canvasActorObjects = {engine::Template::Load("Templates/Actors/Narrator")};
    scene.RemoveActor(1);

    EXPECT_EQ(chapter.FindScene("scene_9")->actors.at(0).GetActor(), figure);
    EXPECT_TRUE(scene.FindActor("Me") && scene.FindActor("Narrator"));
    // "scene_90" begins with the name of the scene that exists, so this shows that names are
    // compared whole.
    EXPECT_FALSE(scene.FindActor("Ghost") || chapter.FindScene("scene_90"));
    EXPECT_ANY_THROW(scene.RemoveMoment(0));
}

}  // namespace
}  // namespace tests
