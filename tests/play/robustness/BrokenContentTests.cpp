/*
 * Spoils the game's own content before it starts, and checks where the player ends up and what the
 * log says. BrokenScreen puts each kind of damage on a screen file, once for the chat, which must
 * lead home with a notice, and once for home itself, which must lead to a screen of its own.
 * BrokenAsset takes away or replaces sounds and pictures, and there the story has to open all the
 * same. Damage always comes before Start, so that the game meets it while loading.
 */
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "support/Reader.h"

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

namespace tests {
namespace {

/// How a file of the game's own content is broken. No content stands for no file.
struct Damage {
    std::string name;
    // A plain function pointer, to which lambdas without captures convert. An empty string still
    // makes a file, with nothing in it, whereas an empty optional takes the file away.
    std::optional<std::string> (*content)(const std::string& original);
};

// The names end up in the test names, and ExpectReported compares them with "Missing", so that one
// can't be renamed on its own.
const Damage damages[]{
    {"Truncated",
     [](const std::string& original) { return std::optional(original.substr(0, original.size() / 2)); }},
    {"Malformed", [](const std::string&) { return std::optional<std::string>("<screen><object></screen>"); }},
    {"Empty", [](const std::string&) { return std::optional<std::string>(""); }},
    {"Missing", [](const std::string&) { return std::optional<std::string>(); }},
    {"UnknownTemplate",
     [](const std::string&) {
         // This is well-formed XML, unlike the malformed case, so the fault lies in the template
         // it names and not in the parsing.
         return std::optional<std::string>(R"(<screen><object from="Templates/Ui/Nowhere"/></screen>)");
     }},
};

class BrokenScreen : public testing::TestWithParam<Damage> {
protected:
    BrokenScreen() { player.SkipFirstRun(); }

    void Break(const std::string& file) {
        // The damage is worked out from the file in the resources folder. If that can't be read,
        // value() throws and the test fails, so a mistyped path doesn't pass for a missing file.
        const auto original = engine::ReadFile(engine::ProgramFolder() / "resources" / file);
        if (const auto content = GetParam().content(original.value()))
            player.files.Write(file, *content);
        else
            player.Lack(file);
    }

    /// The error names the file, and its line when it has one.
    void ExpectReported(const std::string& screen) {
        const std::string file = fmt::format("Screens/{}.xml", screen);
        // For ChatApp this is "Screens/ChatApp.xml: the file is missing" or just
        // "Screens/ChatApp.xml:". The colon leaves room for a line number, which is not itself
        // checked.
        const std::string place = GetParam().name == "Missing" ? file + ": the file is missing" : file + ":";
        // AllOf within Contains asks for one entry that holds both parts. Two entries with one
        // part each would not do.
        EXPECT_THAT(player.Log(), Contains(AllOf(HasSubstr(fmt::format("\"{}\" cannot be loaded", screen)),
                                                 HasSubstr(place))));
    }

    Player player;
    Reader reader{player};
};

TEST_P(BrokenScreen, OfAChatLeadsHomeWithANoticeAndKeepsThePlace) {
    Break("Screens/ChatApp.xml");
    reader.PresetPosition(0, 4);
    player.Start();
    reader.OpenStory();
    player.WaitForScreen("MainMenu");
    player.WaitUntil("the notice",
                     [&] { return player.Text("Message").starts_with("This part of the game can't"); });
    ExpectReported("ChatApp");
    player.Tap("ButtonYes");
    // The position is still the one preset above, chapter 0 and scene 4, so neither the failed
    // screen nor its notice may move or reset it.
    EXPECT_EQ(player.Saved("currentChapter"), 0);
    EXPECT_EQ(player.Saved("currentScene"), 4);
}

TEST_P(BrokenScreen, OfHomeLeadsToAPlainNoticeThatSaysWhatIsWrong) {
    Break("Screens/MainMenu.xml");
    player.Start();
    player.WaitForScreen("BrokenScreen");
    ExpectReported("MainMenu");
    EXPECT_THAT(player.Text("Message"), HasSubstr("Screens/MainMenu.xml"));
    player.Tap("ButtonTryAgain");
    // The file is still broken, so trying again has to end at the same notice. Without the wait,
    // the check could pass before the new attempt had changed anything.
    player.Wait(0.5);
    EXPECT_EQ(player.Screen(), "BrokenScreen");
    player.Back();
    EXPECT_FALSE(player.IsPlaying());
}

// The generator names each case after its damage, as in "Truncated", in place of a number.
// GoogleTest takes only letters, digits and underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(, BrokenScreen, testing::ValuesIn(damages),
                         [](const auto& info) { return info.param.name; });

struct MissingAsset {
    std::string name;
    std::vector<std::string> lacking;
    /// What an error names: the asset, and the authored file and line that name it.
    std::string asset, namedBy;
    // Both stay empty in a case that merely takes files away. Content is written only when damaged
    // names a file.
    std::string damaged = {}, content = {};
};

class BrokenAsset : public testing::TestWithParam<MissingAsset> {};

TEST_P(BrokenAsset, IsLoggedWhereItIsNamedAndTheStoryStillOpens) {
    const MissingAsset& asset = GetParam();
    Player player;
    player.SkipFirstRun();
    for (const std::string& file : asset.lacking) player.Lack(file);
    if (!asset.damaged.empty()) player.files.Write(asset.damaged, asset.content);
    Reader reader{player};
    player.Start();
    reader.OpenStory();
    player.WaitForScreen("Gameplay");
    // One entry must name both the asset and the file that asks for it, so an error that gives the
    // asset alone is not enough.
    EXPECT_THAT(player.Log(), Contains(AllOf(HasSubstr(asset.namedBy), HasSubstr(asset.asset))));
}

// The preview lacks both its sheet and its pixels, so the error is matched on the path they share,
// without an extension. The malformed sheet lacks no file: its text is replaced by a lone brace,
// and the same path serves as asset and as damaged file.
INSTANTIATE_TEST_SUITE_P(, BrokenAsset,
                         testing::Values(MissingAsset{"Sound",
                                                      {"Audio/Effects/Bell.ogg"},
                                                      "Audio/Effects/Bell.ogg",
                                                      "Templates/Hubs/SoundManager.xml:"},
                                         MissingAsset{"SheetPicture",
                                                      {"Texture/Backgrounds/train.pixels"},
                                                      "Texture/Backgrounds/train.pixels",
                                                      "Templates/Platform/StartAd.xml:"},
                                         MissingAsset{"ChapterPreview",
                                                      {"Texture/Chapters/chapter_preview_1.sheet",
                                                       "Texture/Chapters/chapter_preview_1.pixels"},
                                                      "Texture/Chapters/chapter_preview_1",
                                                      "Templates/Menus/ChapterPreview.xml:"},
                                         MissingAsset{"MalformedSheet",
                                                      {},
                                                      "Texture/Icons.sheet",
                                                      "Templates/Menus/Home.xml:",
                                                      "Texture/Icons.sheet",
                                                      "{"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tests
