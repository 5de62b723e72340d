/*
 * Checks the character editor: picks change only the figure on screen until they are committed,
 * and then the look is saved and shown in the story. The tests open the editor from the main menu
 * or through the story, tap items in its lists, leave with Ok or Back, and read the saved values
 * and the files in the data folder. Clothes.xml holds the clothes that are worn and Unlocks.xml
 * the state of each item. Prices, videos, locked outfits and damaged files are tried in the same
 * way.
 */
#include <fstream>
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Xml.h"
#include "support/Reader.h"

namespace tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::Value;

class Editor : public testing::Test {
protected:
    Editor() { player.SkipFirstRun(); }

    // Starts the game; Reopen is for a game that is already running and stands at the main menu.
    void Open() {
        player.Start();
        Reopen();
    }
    void Reopen() {
        player.Tap("ButtonEditor");
        player.WaitForScreen("EditorCharacter");
    }
    /// Taps in turn; "Lips/3" is item 3 of that list.
    void Taps(std::initializer_list<std::string> controls) {
        // Each path is a copy, because the next line may change it.
        for (std::string path : controls) {
            // "Lips/3" becomes "Lips/Content/3". This happens at the first slash of whatever path
            // is given, so one that isn't an item of a list, such as Shop/Card/ButtonClose, has to
            // be tapped through the player.
            if (const auto slash = path.find('/'); slash != path.npos) path.insert(slash, "/Content");
            player.Tap(path);
        }
    }
    void Commit() {
        player.Tap("ButtonOk");
        player.WaitForScreen("MainMenu");
    }
    // Numbers are those of the list and also the ones saved. A locked outfit is put on the figure
    // too, but Commit doesn't save it.
    void TryOn(int outfit) { Taps({"ButtonClothes", "ButtonOutfits", fmt::format("Outfits/{}", outfit)}); }
    /// The outfits that still show a price.
    bool IsPriced(int outfit) {
        return player.Sees(fmt::format("Outfits/Content/{}/Locker/Price/Text", outfit));
    }

    // A missing file gives an empty string. Binary mode keeps every byte, so that two readings can
    // be compared exactly.
    std::string Read(std::string_view name) const {
        std::ifstream file(player.data.Path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    /// The mode, then the index and colour of each slot.
    std::vector<std::string> SavedOutfit() const {
        // Mode "0" is a whole outfit and "1" separate pieces. The slots follow as dress, jacket,
        // top, bottom and scarf, each like "3#2C8D92"; an index of 0 is an empty slot.
        const engine::XmlElement root = engine::ParseXml(Read("Clothes.xml"), "Clothes.xml");
        std::vector<std::string> outfit{root.Child("OutfitMode").text};
        for (const auto& part : root.Child("Outfit").children) outfit.push_back(part.WholeText());
        return outfit;
    }
    /// The figure's layers and their tints. Those that change with her expression count by their kind alone.
    Json Look(const std::string& figure) {
        // Looks only at the last part of a path and keeps the piece in brackets, so a layer named
        // Lips with any ending is entered as "Lips". Layers of one kind share an entry, and the
        // last one's tint stays.
        static const std::regex tinted("(Brow|Shade|Lips|Iris_.)[^/]*$");
        static const std::regex expressive("/(Face/|Marks/|Hand)");
        const Json layers = player.Do("layers " + figure)["layers"];
        Json look;
        for (const auto& [path, tint] : layers.items()) {
            // Asked first, because a tinted layer may lie under one of the expressive folders and
            // would otherwise be left out.
            if (std::smatch kind; std::regex_search(path, kind, tinted)) {
                look[kind.str(1)] = tint;
            } else if (!std::regex_search(path, expressive)) {
                look[path] = tint;
            }
        }
        return look;
    }

    // The numbers differ from those of a new game, so that each pick shows in what is saved. The
    // order matters: the dress comes before the top and the bottom, which take it off again, and
    // Ombre has to be on before a colour for the tips.
    void ChangeEveryKindOfThing() {
        Taps({"Hair/2", "Roots/5", "ButtonOmbre", "Tips/3"});
        Taps({"ButtonBojaOciju", "Eyes/4", "ButtonSecondEye", "Eyes/7", "ButtonSkin", "Skin/9"});
        Taps({"ButtonMakeup", "Lips/6", "ButtonShades", "Shades/12", "ButtonBrows", "Brows/2"});
        Taps({"ButtonAccessories", "Earrings/1", "ButtonGlasses", "Glasses/2"});
        Taps({"ButtonNecklaces", "Necklaces/3", "ButtonClothes", "Dresses/2", "ClothesColors/4"});
        Taps({"ButtonJackets", "Jackets/1", "ButtonTops", "Tops/3", "ClothesColors/12"});
        Taps({"ButtonBottoms", "Bottoms/2", "ButtonScarves", "Scarves/1", "ButtonCloseClothes"});
    }

    Player player;
    Reader reader{player};
};

TEST_F(Editor, EveryKindOfPickIsSavedAndSurvivesTheNextVisit) {
    Open();
    ChangeEveryKindOfThing();
    EXPECT_EQ(player.Saved("AvatartSkinColor"), "0") << "a pick saves nothing";
    player.Tap("ButtonName");
    player.Type("Input", "Maren");
    player.Tap("ButtonYes");

    // Keys are matched letter for letter, some beginning with Avatart and some with Avatar. The
    // ids are saved as strings, unlike the coins.
    const Json look{{"AvatartHairType", "2"},   {"AvatartHairColor", "5"},   {"AvatartHairColor2", "3"},
                    {"AvatartEyeColor", "4"},   {"AvatarEyeColor2", "7"},    {"AvatartSkinColor", "9"},
                    {"AvatartLipsColor", "6"},  {"AvatartShadeColor", "12"}, {"AvatarEyebrowColor", "2"},
                    {"AvatarEarringType", "1"}, {"AvatarGlassesType", "2"},  {"AvatarNecklaceType", "3"},
                    {"myname", "Maren"}};
    // The second round commits without a single pick, so whatever the editor fails to load would
    // be overwritten and show up here.
    for (const bool isSecondVisit : {false, true}) {
        if (isSecondVisit) Open();
        Commit();
        for (const auto& [key, id] : look.items()) EXPECT_EQ(player.Saved(key), id) << key;
        // The dress has index 0 since the later pieces replaced it, but its slot keeps the colour
        // picked for it.
        EXPECT_THAT(SavedOutfit(), ElementsAre("1", "0#E04C7C", StartsWith("1#"), "3#2C8D92",
                                               StartsWith("2#"), StartsWith("1#")));
    }
}

TEST_F(Editor, TheStoryGoesOnAtTheNextLineAndShowsTheLookOnStageAndInAMoment) {
    reader.PresetPosition(0, 2, 2);
    player.Start();
    reader.OpenStory();
    reader.ReadUntilLine("Mirror. Comb.");
    // The look before the change, to show below that each tint has really become another.
    const Json before = Look("Actors/Me/Me");
    reader.ReadUntilScreen("EditorCharacter");
    ChangeEveryKindOfThing();
    const Json look = Look("Room/Me");
    for (const char* kind : {"Brow", "Shade", "Lips", "Iris_L", "Iris_R"})
        EXPECT_NE(look.at(kind), before.at(kind)) << kind;
    for (const char* piece :
         {"Jacket_1", "Top_3", "Bottom_2", "Scarf_1", "Earrings_1", "Glasses_2", "Necklace_3"})
        EXPECT_THAT(look.dump(), HasSubstr(piece));
    player.Tap("ButtonOk");
    // Forgets the lines read before the editor, so that the check below counts only those that
    // come after it.
    reader.lines.clear();
    player.WaitForScreen("Gameplay");
    reader.ReadUntilLine("There. A woman");
    // More than one line would mean that the scene had begun again from an earlier place.
    EXPECT_LE(reader.lines.size(), 1u);
    // The difference of two equal values is an empty array. On a failure it names just the layers
    // that differ.
    EXPECT_EQ(Json::diff(look, Look("Actors/Me/Me")), Json::array());

    player.Quit();
    // Another scene, after a restart: the look now comes from what was saved. She appears in it
    // twice, on the stage and in the picture of the moment.
    reader.PresetPosition(0, 1);
    player.Start();
    reader.OpenStory();
    reader.ReadUntilLine("The gull takes off");
    player.Wait(2);
    EXPECT_EQ(Json::diff(look, Look("Actors/Me/Me")), Json::array());
    EXPECT_EQ(Json::diff(look, Look("Cast/Me")), Json::array());
}

TEST_F(Editor, TheClassicSwitchTakesTheSecondHairColourOff) {
    Open();
    Taps({"Roots/5", "ButtonOmbre", "Tips/3", "ButtonClassic"});
    Commit();
    // One hair colour is saved as the same number twice, so the tips get the 5 of the roots and
    // lose their 3.
    EXPECT_EQ(player.Saved("AvatartHairColor2"), "5");
}

TEST_F(Editor, ASavedLookOfTwoHairColoursOpensWithTheTipsFree) {
    player.Preset("AvatartHairColor", "5");
    player.Preset("AvatartHairColor2", "3");
    Open();
    // The two saved colours differ, so the tips can be picked without a tap on Ombre first.
    // Asserted, as the picks below depend on it.
    ASSERT_FALSE(player.Sees("TipsVeil"));
    Taps({"Roots/2", "Tips/4"});
    Commit();
    EXPECT_EQ(player.Saved("AvatartHairColor"), "2");
    EXPECT_EQ(player.Saved("AvatartHairColor2"), "4");
}

TEST_F(Editor, ASecondRevertAndTheBackKeyGiveTheOpeningLook) {
    Open();
    Taps({"ButtonClothes", "ButtonJackets", "Jackets/2", "ClothesColors/5"});
    Commit();
    // Saved with a jacket, so that the opening look isn't that of a new game, which a revert might
    // give by mistake.
    const auto opening = SavedOutfit();

    Reopen();
    // The first revert comes after a dress and a hair type, the second after another dress and a
    // whole outfit. Both must lead to the look the editor opened with, not to the one at the last
    // revert.
    Taps({"Hair/1", "ButtonClothes", "Dresses/1", "ClothesColors/3", "ButtonRevert", "Dresses/3",
          "ClothesColors/6", "ButtonOutfits", "Outfits/2", "ButtonRevert"});
    Commit();
    EXPECT_EQ(SavedOutfit(), opening);
    EXPECT_EQ(player.Saved("AvatartHairType"), "0");

    Reopen();
    Taps({"Hair/3", "ButtonClothes", "Dresses/1"});
    // Two presses lead from the open clothes to the main menu, and no pick made on the way is
    // saved.
    player.Back();
    player.Back();
    player.WaitForScreen("MainMenu");
    EXPECT_EQ(SavedOutfit(), opening);
    EXPECT_EQ(player.Saved("AvatartHairType"), "0");
}

TEST_F(Editor, APieceTakenAfterAnOutfitIsSavedAsItIsSeen) {
    Open();
    Taps({"ButtonClothes", "ButtonScarves", "Scarves/2", "ButtonOutfits", "Outfits/1", "ButtonTops",
          "Tops/1"});
    Commit();
    // The outfit took the scarf off, and the top then replaced the outfit. Only the top, in the
    // third slot, is left, and the mode is back to separate pieces.
    EXPECT_THAT(SavedOutfit(), ElementsAre("1", StartsWith("0"), StartsWith("0"), StartsWith("1"),
                                           StartsWith("0"), StartsWith("0")));
}

TEST_F(Editor, AnOutfitIsBoughtWithExactlyItsPriceAndOwnedAtOnce) {
    player.Preset("Coins", 10);
    Open();
    Taps({"Hair/3"});
    // Read once the editor is open, since a new game gets the file there.
    const std::string unlocks = Read("Unlocks.xml");
    TryOn(5);
    // Outfit 5 costs more than the ten coins, so the button opens the shop and takes nothing.
    player.Tap("ButtonCoins");
    player.Tap("Shop/Card/ButtonClose");
    EXPECT_EQ(player.Saved("Coins"), 10);
    EXPECT_TRUE(IsPriced(5));

    Taps({"Outfits/3", "ButtonCoins"});
    // Killed straight after the purchase. The coins are gone and the outfit is owned after the
    // restart, while Unlocks.xml is still as it was: the ownership has to be saved along with the
    // coins.
    player.Kill();
    EXPECT_EQ(player.Saved("Coins"), 0);
    EXPECT_EQ(Read("Unlocks.xml"), unlocks);
    Open();
    TryOn(3);
    EXPECT_FALSE(IsPriced(3));
    Commit();
    EXPECT_EQ(player.Saved("AvatartClothesType"), "3");
    // A whole outfit is worn, so the mode is 0.
    EXPECT_EQ(SavedOutfit().at(0), "0");
}

TEST_F(Editor, VideosBringThePriceDownToNothing) {
    player.Preset("Coins", 0);
    Open();
    TryOn(3);
    // Each video takes one coin off the price, 10, 9 and so on down to 1, and the tenth brings the
    // outfit itself.
    for (int price = 10; price > 0; --price) {
        // Waits for the new price before the next tap, as the reward comes some time after the
        // video is asked for.
        player.WaitUntil("the price",
                         [&] { return player.Text("ButtonCoins/Price/Text") == std::to_string(price); });
        // Nothing is saved under this key until the outfit is owned.
        EXPECT_EQ(player.Saved("Clothes_3"), nullptr);
        player.Tap("ButtonVideo");
        player.Wait(0.5);
    }
    player.WaitUntil("the outfit", [&] { return player.Saved("Clothes_3") == 1; });
    player.Wait(1);
    // A second offer follows the first outfit and gives outfit 4, which is put on at once and so
    // is the one that Commit saves.
    player.Tap("ButtonGiftVideo");
    player.WaitUntil("the gift", [&] { return player.Saved("Clothes_4") == 1; });
    Commit();
    EXPECT_EQ(player.Saved("AvatartClothesType"), "4");
    EXPECT_EQ(player.Saved("Coins"), 0);
}

TEST_F(Editor, OutfitsThatAreNotSoldSayWhereTheyComeFrom) {
    const std::pair<int, std::string> reasons[] = {
        {6, "Found in\nthe story"}, {7, "Offered in chapter 3"}, {8, "Limited edition"}};
    Open();
    for (const auto& [outfit, reason] : reasons) {
        TryOn(outfit);
        player.Wait(0.5);
        EXPECT_EQ(player.Text("UnlockPanel/Message/Text"), reason);
        // With no price there is neither a way to pay nor a way to commit.
        for (const char* button : {"ButtonCoins", "ButtonVideo", "ButtonOk"})
            EXPECT_FALSE(player.Sees(button) && player.CanTap(button)) << button;
        // Only the limited edition has a window of its own to go to.
        EXPECT_EQ(player.CanTap("ButtonShopNow"), outfit == 8);
    }

    // The marks that release these outfits are set with the game closed and read at the next
    // start. After that none of the three shows its reason.
    player.Quit();
    player.Preset("Finished_3", "End");
    player.Preset("Clothes_7", 0);
    player.Preset("Promotion_1", 1);
    Open();
    for (const auto& [outfit, reason] : reasons) {
        TryOn(outfit);
        EXPECT_FALSE(player.Sees("UnlockPanel/Message/Text")) << reason;
    }
}

TEST_F(Editor, TheLimitedEditionIsSoldInItsOwnWindow) {
    Open();
    TryOn(8);
    Taps({"ButtonShopNow", "ButtonYes"});
    Commit();
    // It costs 30 of the 200 coins.
    EXPECT_EQ(player.Saved("Coins"), 170);
    EXPECT_EQ(player.Saved("Clothes_8"), 1);
    EXPECT_EQ(player.Saved("AvatartClothesType"), "8");
}

TEST_F(Editor, ALockedOutfitIsNeverCommitted) {
    Open();
    TryOn(2);
    // Outfit 5 is locked and only tried on, so the commit goes back to outfit 2, the last one that
    // may be worn.
    Taps({"Outfits/5"});
    Commit();
    EXPECT_EQ(player.Saved("AvatartClothesType"), "2");

    // Here the tap on the locked outfit also picks from another list, with no change of category between.
    player.files.Write("Templates/Editor/RareOutfit.xml",
                       R"(<object name="RareOutfit" from="Templates/Editor/Outfit">
      <Button><click target="#AccessoryPages/Glasses/Content/1" call="Button.Click"/></Button>
      <object name="Locker"><object name="Source"><object name="Icon"><Image/></object></object></object></object>)");
    Open();
    TryOn(8);
    Commit();
    // The pick from the other list is kept, though the outfit it came with is not.
    EXPECT_EQ(player.Saved("AvatarGlassesType"), "1");
    EXPECT_EQ(player.Saved("AvatartClothesType"), "1");
}

TEST_F(Editor, TheUnlockFileIsMadeAnewWhenDamagedAndExtendedWhenShort) {
    // Lists the states of one kind of item as "id=state " in the order of the file, with a space
    // after the last one as well.
    const auto units = [&](const char* category, const char* list) {
        std::string states;
        const engine::XmlElement root = engine::ParseXml(Read("Unlocks.xml"), "Unlocks.xml");
        for (const auto& unit : root.Child(category).Child(list).children)
            states += unit.Attribute("id") + "=" + unit.text + " ";
        return states;
    };
    // The state is a word where a number belongs, which makes the whole file useless.
    const std::string damaged = R"(<Root><Basic><Skin><SkinType id="0">yes</SkinType></Skin></Basic></Root>)";
    player.data.Write("Unlocks.xml", damaged);
    Open();
    player.Wait(0.1);
    // The old content is put aside byte for byte before a new file takes its place.
    EXPECT_EQ(Read("Unlocks.xml.damaged"), damaged);
    EXPECT_EQ(units("Clothes", "Dress"), "1=1 2=0 3=0 ");
    EXPECT_THAT(Read("Unlocks.xml"), HasSubstr("\n\t<Basic>\n\t\t<Skin>"));

    player.Quit();
    // This file can be read but knows a single pair of glasses. Its state of 1 is kept, and the
    // missing entries are added with 0.
    player.data.Write(
        "Unlocks.xml",
        R"(<Root><Accessories><Glass><Glasses id="0">1</Glasses></Glass></Accessories></Root>)");
    // There is no such hair colour. The editor has to open all the same and falls back to the
    // first one.
    player.Preset("AvatartHairColor", "404");
    Open();
    Taps({"ButtonAccessories", "ButtonGlasses", "Glasses/3"});
    Commit();
    EXPECT_EQ(units("Accessories", "Glass"), "0=1 1=0 2=0 3=0 ");
    EXPECT_EQ(player.Saved("AvatarGlassesType"), "3");
    EXPECT_EQ(player.Saved("AvatartHairColor"), "0");
}

TEST_F(Editor, TheQuestSendsThePlayerHereAndGetsOneStep) {
    player.Start();
    // Opening the quest draws the one for the day. Only then can it be replaced by quest 1, which
    // leads to the editor; set any earlier, it would give way to the draw.
    player.Tap("ButtonQuest");
    player.WaitUntil("the day's quest", [&] { return player.CanTap("ButtonGo"); });
    player.Quit();
    player.Preset("CurrentQuest", 1);
    player.Start();
    Taps({"ButtonQuest", "ButtonGo", "Hair/1", "ButtonOk"});
    player.Back();
    player.WaitForScreen("MainMenu");
    // A commit with a changed look counts as one step, however many picks it holds.
    EXPECT_EQ(player.Saved("QuestProgress"), 1);
    EXPECT_EQ(player.Saved("AvatartHairType"), "1");
}

TEST_F(Editor, APhotographGoesThroughNoLinkAndThePlayerIsToldWhenItCannotBeSaved) {
    namespace fs = std::filesystem;
    // An empty folder outside the game's data, to which the links lead: a file in it would show
    // that a picture went through one.
    const TempFolder elsewhere;
    const fs::path data = player.data.Path();
    // Made beforehand, so that the second link can be put inside it.
    fs::create_directories(data / "Pictures");
    // Value turns the matcher into a plain bool, which WaitUntil can ask again and again.
    const auto isTold = [&] { return Value(player.Texts(), Contains("The picture couldn't be saved.")); };
    Open();
    for (const char* link : {"OutfitCapture", "Pictures/Veilnote"}) {
        SCOPED_TRACE(link);
        fs::create_directory_symlink(elsewhere.Path(), data / link);
        player.Tap("ButtonCapture");
        player.WaitUntil("the notice", isTold);
        // The notice has to be gone before the next round, or its wait would end on the old one.
        player.WaitUntil("the notice to go", [&] { return !isTold(); });
        EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
        // Removes the link itself and leaves the folder it leads to.
        fs::remove(data / link);
    }
    // With both links gone the same button saves the picture, so it was the links that stopped it.
    player.Tap("ButtonCapture");
    player.Wait(2);
    EXPECT_FALSE(isTold());
    EXPECT_FALSE(fs::is_empty(data / "Pictures/Veilnote"));
}

TEST_F(Editor, ThePaymentDialogCommitsOnlyWhenItsSumIsPaid) {
    // The room gets two dialogs that differ only in their sums, 201 and 200, on either side of the
    // 200 coins the player has.
    player.files.Write("Templates/Editor/Room.xml", R"(<object name="Room"><Canvas order="20"/>
      <object name="Me" from="Templates/Figures/Me"/>
      <object name="Dear" at="-100 0" size="100 100"><PurchaseDialog sum="201" editor="/Editor"/>
        <Button><click call="PurchaseDialog.Confirm"/></Button></object>
      <object name="Fair" at="100 0" size="100 100"><PurchaseDialog sum="200" editor="/Editor"/>
        <Button><click call="PurchaseDialog.Confirm"/></Button></object></object>)");
    Open();
    Taps({"Roots/2", "Dear"});
    // One coin is missing, so the hair colour picked before isn't saved.
    EXPECT_EQ(player.Saved("AvatartHairColor"), "0");
    player.Tap("Fair");
    // The exact sum is paid, and the commit leads on to the story.
    player.WaitForScreen("Gameplay");
    EXPECT_EQ(player.Saved("AvatartHairColor"), "2");
    EXPECT_EQ(player.Saved("Coins"), 0);
}

}  // namespace
}  // namespace tests
