/*
 * Checks how a figure shows emotion, speech, clothes and props, by calling ActorControl and then
 * reading the object tree. The fixture sets up a temporary data folder and the shared story book,
 * a test brings in a figure with Show or LoadScreen, and the small helpers read parts, colours and
 * layers from the figure that actor points to. A change of emotion takes effect as frames run, so
 * checks on it come after some frames unless the delay itself is under test.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "avatar/model/CatalogueFile.h"
#include "avatar/model/OutfitFile.h"
#include "avatar/model/SavedLook.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "stage/actors/ActorControl.h"
#include "story/model/StoryIndexFile.h"
#include "story/model/StoryState.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

namespace quenby {
namespace {

using engine::Color;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Names = std::vector<std::string>;

constexpr Color red{1, 0, 0, 1}, white;

class ActorControlTest : public tests::SceneTest {
protected:
    ActorControlTest() {
        // The temporary folder is a member, so it exists before this body runs. The data folder is
        // opened and the shared book put in place before the Parser calls, which are handed
        // neither.
        engine::DataFolder::Open(data.Path());
        GlobalVariables::storyBook = std::make_shared<StoryBook>();
        Parser::ReadXMLBook();
        Parser::ReadEditorCharacter();
        LoadScreen("");
    }
    ~ActorControlTest() override {
        // This body runs before the members are destroyed, so the data folder is closed while the
        // temporary one still exists. The book and the preferences are shared state and would
        // otherwise reach the next test.
        GlobalVariables::storyBook.reset();
        engine::Preferences::Unload();
        engine::DataFolder::Close();
    }

    // Works on a clone, so that a test changes a copy of the template. Earlier figures are not
    // destroyed here; actor just moves on to the new one.
    void Show(const std::string& figure) {
        actor = engine::Template::Load("Templates/Figures/" + figure)->Clone()->GetComponent<ActorControl>();
    }
    engine::Object& Part(std::string_view name) { return *actor->Owner().FindDescendant(name); }
    Color ColorOf(std::string_view name) { return Part(name).GetComponent<engine::Graphic>()->GetColor(); }
    /// The active children of a part whose names begin so.
    Names Shown(std::string_view parent, std::string_view prefix = "") {
        Names names;
        for (const auto& child : Part(parent).Children()) {
            if (child->IsActive() && child->Name().starts_with(prefix)) names.push_back(child->Name());
        }
        return names;
    }
    // Lists every emotion whose layer has any weight, so a blend of two would give two names. The
    // order is that of the enum's names, not of the requests.
    Names LayersOn() {
        Names layers;
        for (const auto name : GlobalEnum::NamesOf<ActorEmotion>()) {
            if (actor->GetEmoLayer(name) > 0) layers.emplace_back(name);
        }
        return layers;
    }

    tests::TempFolder data;
    engine::Ref<ActorControl> actor;
};

TEST_F(ActorControlTest, EveryFigureHasOneFaceInEveryEmotion) {
    for (const char* figure : {"Me", "Taiven", "Dorvik", "Mirsel", "Branzel"}) {
        Show(figure);
        for (const auto emotion : GlobalEnum::NamesOf<ActorEmotion>()) {
            SCOPED_TRACE(fmt::format("{} {}", figure, emotion));
            actor->ChangeEmotion(emotion);
            RunFrames(2);
            EXPECT_THAT(LayersOn(), ElementsAre(emotion));
            EXPECT_EQ(Shown("Face", "Eyes").size(), 1u);
            EXPECT_EQ(Shown("Face", "Brow").size(), 2u);
            EXPECT_EQ(Shown("Body", "Hand").size(), 2u);
            EXPECT_EQ(Shown("Silent").size(), 1u);
        }
    }
}

/// As when a line's own action opens its panel again, and the stage asks for its emotion once more.
TEST_F(ActorControlTest, TheLastEmotionAskedForInAFrameIsTheOneShown) {
    // Each row starts from Sad. The last one asks for Fear and then for Sad, which is already on:
    // that request must still replace Fear and not count as no change.
    const std::vector<std::vector<std::string>> askings = {
        {"Joy", "Joy"}, {"Fear", "Joy", "Fear"}, {"Joy", "Fear", "Fear"}, {"Fear", "Sad", "Sad"}};
    for (const auto& asked : askings) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(asked, " ")));
        Show("Taiven");
        actor->ChangeEmotion("Sad");
        RunFrames(2);
        for (const std::string& emotion : asked) actor->ChangeEmotion(emotion);
        RunFrames(2);
        EXPECT_THAT(LayersOn(), ElementsAre(asked.back()));
    }
}

TEST_F(ActorControlTest, KawaiiHasNoLayersWhereTheFigureListsNone) {
    // The entry is erased before the figure is created, and the log is captured from before that
    // too, so a complaint on loading would be caught. Joy comes after Kawaii to show that the
    // figure recovers from having no layer on.
    GlobalVariables::Book().GetActorData("Mirsel")->dicEmoParameter.erase("Kawaii");
    const tests::LogCapture log;
    Show("Mirsel");
    for (const auto& [emotion, shown] :
         {std::pair<const char*, Names>{"Sad", {"Sad"}}, {"Kawaii", {}}, {"Joy", {"Joy"}}}) {
        actor->ChangeEmotion(emotion);
        RunFrames(2);
        EXPECT_EQ(LayersOn(), shown) << emotion;
    }
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("Kawaii"))));
}

TEST_F(ActorControlTest, AnUnknownEmotionIsNeutral) {
    Show("Taiven");
    actor->ChangeEmotion("Joy");
    RunFrames(2);
    actor->ChangeEmotion("Peckish");
    // No frame has run since the request, so Joy is still on. Switching the figure off then leaves
    // Neutral on, again without a frame.
    EXPECT_THAT(LayersOn(), ElementsAre("Joy"));
    actor->Owner().SetActive(false);
    EXPECT_THAT(LayersOn(), ElementsAre("Neutral"));
}

TEST_F(ActorControlTest, TalksWithTheMouthOfTheEmotion) {
    Show("Mirsel");
    actor->ChangeEmotion("Sad");
    actor->Talk(true);
    RunFrames(3);
    EXPECT_THAT(Shown("Talking"), ElementsAre("TalkGlum"));
    EXPECT_THAT(Shown("Silent"), ElementsAre());

    actor->Talk(false);
    RunFrames(1);
    EXPECT_THAT(Shown("Talking"), ElementsAre());
    EXPECT_THAT(Shown("Silent"), ElementsAre("MouthFrown"));
}

TEST_F(ActorControlTest, GlidesIntoAPose) {
    Show("Dorvik");
    actor->ChangeEmotion("Pissed");
    RunFrames(4);
    const float early = Part("BONE_Forearm_L").Rotation();
    RunSeconds(1);
    EXPECT_GT(early, 0);
    // After 4 frames the arm must have started but be less than half way: if it ends at 40, the
    // early angle has to lie between 0 and 20.
    EXPECT_LT(early, Part("BONE_Forearm_L").Rotation() / 2);
}

TEST_F(ActorControlTest, WearsTheSavedLookAndFallsBackForWhatIsUnknown) {
    GlobalVariables::SetAvatartSkinColor("9");
    GlobalVariables::SetAvatartHairColor2("13");
    GlobalVariables::SetAvatartHairColor("999");
    // The third place is the top in both lists. Piece 99 is unknown and falls back to Top_0, which
    // still takes the red saved for that place. Hair colour 999 falls back to 0 likewise, while
    // the second hair colour, 13, is known and used.
    Parser::SaveOutfit({ActorClothesControl::Custom, {0, 0, 99, 0, 0}, {white, white, red, white, white}});
    Show("Me");
    actor->WearSavedLook();

    const StoryBook& book = GlobalVariables::Book();
    EXPECT_EQ(ColorOf("Torso"), book.GetSkinColor("9")->col);
    EXPECT_EQ(ColorOf("HairBack01"), book.GetHairColor("0")->col);
    EXPECT_EQ(ColorOf("HairBack01_Ombre"), book.GetHairColor("13")->col);
    EXPECT_EQ(Part("HairBack01_Ombre").GetComponent<engine::Graphic>()->GetMaterial()->Name(), "HairVivid");
    EXPECT_TRUE(Part("Top_0").IsActive() && Part("Bottom_0").IsActive());
    EXPECT_EQ(ColorOf("Top_0"), red);
    EXPECT_EQ(Part("Top_0").Find("Brooch_noColor")->GetComponent<engine::Graphic>()->GetColor(), white);
}

TEST_F(ActorControlTest, ADressHidesTopAndBottomAndAnOutfitHidesAllPieces) {
    // The leading 1 picks the second dress entry, as the first has no outfit. The zeros pick the
    // jacket, top and bottom, and the dress hides the last two, which leaves Dress and Jacket.
    Parser::SaveOutfit({ActorClothesControl::Custom, {1, 0, 0, 0, 0}, std::vector<Color>(5)});
    LoadScreen(R"(
      <object name="Doll">
        <ActorControl actorClothesControl="."/>
        <ActorClothesControl>
          <clothes outfit="#Suit"/><clothes outfit="#Gown"/>
          <predefinedDresses/><predefinedDresses outfit="#Dress"/><predefinedJackets outfit="#Jacket"/>
          <predefinedTops outfit="#Top"/><predefinedBottoms outfit="#Bottom"/><predefinedScarfs/>
        </ActorClothesControl>
        <object name="Worn">
          <object name="Suit"/><object name="Gown" active="false"/><object name="Dress"/>
          <object name="Jacket"/><object name="Top"/><object name="Bottom"/>
        </object>
      </object>)");
    actor = engine::Find("Doll")->GetComponent<ActorControl>();
    ActorClothesControl& wardrobe = *actor->actorClothesControl;

    actor->SetClothes("1");
    RunSeconds(0.2);
    EXPECT_THAT(Shown("Worn"), ElementsAre("Dress", "Jacket"));
    EXPECT_EQ(wardrobe.equippedJacket, wardrobe.predefinedJackets[0]);

    // Now the number picks a whole outfit from the clothes list: 1 is Gown, while 7 is past the
    // end and gives the first, Suit.
    wardrobe.SetOutfitOption(ActorClothesControl::Predefined);
    actor->SetClothes("1");
    EXPECT_THAT(Shown("Worn"), ElementsAre("Gown"));
    actor->SetClothes("7");
    EXPECT_THAT(Shown("Worn"), ElementsAre("Suit"));
}

TEST_F(ActorControlTest, AFigureTakesFewDrawCalls) {
    for (const char* figure : {"Me", "Taiven", "Dorvik", "Mirsel", "Branzel"}) {
        Show(figure);
        if (actor->actorClothesControl) actor->WearSavedLook();
        engine::Renderer::Rehearse();
        // The lower bound keeps a figure that drew nothing from passing.
        EXPECT_THAT(engine::Renderer::LastStats().drawCalls, testing::AllOf(testing::Gt(0), testing::Le(10)))
            << figure;
        // Removed at once, so that the next figure is counted alone.
        actor->Owner().DestroyNow();
    }
}

TEST_F(ActorControlTest, PropsBelongToTheirOwners) {
    Show("Taiven");
    actor->SetMeBowWepon("On");
    actor->SetTaivenHelmet("On");
    EXPECT_TRUE(Part("SPRITE_Taivenko_Slem").IsActive());

    Show("Me");
    actor->SetTaivenHelmet("On");
    EXPECT_FALSE(Part("SPRITE_Me_Weapon").IsActive());
    actor->SetMeBowWepon("On");
    EXPECT_TRUE(Part("SPRITE_Me_Weapon").IsActive());
}

TEST_F(ActorControlTest, TalkingPassesToTheNextFigureUnderTest) {
    LoadScreen(R"(<object name="Talk"><Image/></object><object name="Emotion"><Label text="Sad"/></object>)");
    Show("Taiven");
    const auto first = actor;
    first->SetTestActor();
    // The static test calls act on the figure that last called SetTestActor. Talking begun on the
    // first figure passes to the second, and the first is switched off; the next TestTalk turns
    // talking off again.
    ActorControl::TestTalk(engine::Find("Talk"));
    Show("Dorvik");
    actor->SetTestActor();
    ActorControl::SetTestEmo(engine::Find("Emotion"));
    RunSeconds(0.5);
    EXPECT_FALSE(first->Owner().IsActive());
    EXPECT_THAT(LayersOn(), ElementsAre("Sad"));
    EXPECT_TRUE(Part("Talking").IsActive());

    ActorControl::TestTalk(engine::Find("Talk"));
    RunSeconds(0.5);
    EXPECT_FALSE(Part("Talking").IsActive());
}

}  // namespace
}  // namespace quenby
