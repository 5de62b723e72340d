/*
 * Writes language files whose strings name their own position, then switches languages and checks
 * which string ends up where. Strings live in static members of LanguageManager, and RefreshTexts
 * fills them from the file of chosenLanguage. Menu labels receive them through a LanguageBase
 * component or through a LocalisedText key. Because the language and the strings outlive a test,
 * the fixture puts both back when it is destroyed.
 */
#include <fmt/format.h>

#include "engine/core/ArabicShaping.h"
#include "engine/core/Fault.h"
#include "engine/core/Preferences.h"
#include "localisation_sound/LanguageBase.h"
#include "localisation_sound/LanguageManager.h"
#include "localisation_sound/model/Notices.h"
#include "story/model/SaveManager.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

namespace quenby {
namespace {

using engine::Font;
using engine::Label;

// A minimal localiser: it registers its label, and at a change of language sets the font and shows
// the settings string. That string is number 18, which is why tests expect "us 18" in the menu.
class SampleLocaliser final : public LanguageBase {
public:
    void SetList() override { Register({GetComponent<Label>()}); }
    void OnLanguageChange() override {
        SetFont();
        GetComponent<Label>()->SetText(LanguageManager::settings);
    }
};
ENGINE_COMPONENT(SampleLocaliser);

class LanguageManagerTest : public tests::SceneTest {
protected:
    LanguageManagerTest() { engine::Preferences::DeleteAll(); }
    ~LanguageManagerTest() override {
        // The strings are static, so English is loaded again for whichever test follows.
        // Preferences are cleared last, so nothing saved by this test is left behind.
        chosenLanguage = "_eng";
        LanguageManager::RefreshTexts();
        engine::Preferences::DeleteAll();
    }

    /// Each string is the word and its position.
    void WriteLanguage(std::string_view code, std::string_view word, int count = 107) {
        // The default count gives positions 0 to 106, the last being updateButton. A smaller count
        // leaves the strings at the end without a value.
        std::string xml;
        for (int i = 0; i < count; ++i) xml += fmt::format("<s>{} {}</s>", word, i);
        files.Write(fmt::format("XML/Language/Language{}.xml", code), "<l>" + xml + "</l>");
    }

    static void Refresh(std::string code) {
        // The code has to be set first, as RefreshTexts reads the file that it names.
        chosenLanguage = std::move(code);
        LanguageManager::RefreshTexts();
    }

    void LoadMenu(std::string_view screen) {
        LoadScreen(R"(
            <object from="Templates/Hubs/LanguageManager"><LanguageManager arrAllMeniWithLanguage="/Menu"/></object>
            <object name="Menu"><Label font="Fonts/Title"/><SampleLocaliser/></object>
            <object name="Keyed"><Label/><LocalisedText key="shop"/></object>)",
                   screen);
        RunFrames(1);
    }

    static Label& LabelOf(std::string_view name) { return *engine::FindComponent<Label>(name); }
};

TEST_F(LanguageManagerTest, ReadsStringsByPosition) {
    WriteLanguage("_de", "a\\nb", 120);
    Refresh("_de");
    // The file holds a backslash followed by an n. String 0 keeps the two characters, while string
    // 71 has them turned into a real line break. The 13 strings beyond position 106 do no harm.
    EXPECT_EQ(LanguageManager::soundOn, "a\\nb 0");
    EXPECT_EQ(LanguageManager::storyItemNotPurchase, "a\nb 71");
    EXPECT_EQ(LanguageManager::Text("updateButton"), "a\\nb 106");
}

TEST_F(LanguageManagerTest, ShapesAllButFiveStringsOnce) {
    WriteLanguage("_ar", "نص");
    Refresh("_ar");
    // The second refresh shows that shaping starts from the text in the file and is not applied to
    // text already shaped.
    Refresh("_ar");
    // Positions 42 to 46 stay as written. The checks sit on both edges of that range: 41 and 47
    // are shaped, 42 and 46 are not.
    EXPECT_EQ(LanguageManager::ombre, engine::ShapeArabic("نص 41"));
    EXPECT_EQ(LanguageManager::adsQuestion, "نص 42");
    EXPECT_EQ(LanguageManager::exit, "نص 46");
    EXPECT_EQ(LanguageManager::shop, engine::ShapeArabic("نص 47"));
}

TEST_F(LanguageManagerTest, BadFilesLeaveTheOtherStrings) {
    WriteLanguage("_de", "de");
    WriteLanguage("_ar", "نص", 106);
    files.Write("XML/Language/Language_fr.xml", "<l><s>");
    Refresh("_de");
    tests::LogCapture log;

    // A code without a file neither throws nor logs, and an unreadable file throws. In both cases
    // the German strings stay.
    Refresh("_none");
    EXPECT_THROW(Refresh("_fr"), engine::Fault);
    EXPECT_EQ(LanguageManager::soundOn, "de 0");
    Refresh("_ar");
    // The Arabic file has 106 strings, so position 105 is the last one replaced. Position 106
    // keeps its German text, and the shortage is logged once.
    EXPECT_EQ(LanguageManager::updateText, "نص 105");
    EXPECT_EQ(LanguageManager::updateButton, "de 106");
    EXPECT_THAT(log.lines,
                testing::ElementsAre("Error XML parssing.... (Quenby/XML/Language/Language_ar.xml:1)"));
}

TEST_F(LanguageManagerTest, AChangeReachesTextsAndFontsAndIsSaved) {
    WriteLanguage("_usa", "us");
    WriteLanguage("_ko", "ko");
    LoadMenu("Test");
    // No choice has been saved at this point, and the menu shows the strings of "_usa".
    EXPECT_EQ(LabelOf("Menu").Text(), "us 18");

    // Japanese keeps the font the label was authored with. Placing it after Arabic shows that the
    // authored font comes back once another has replaced it.
    const std::pair<const char*, const char*> fonts[] = {
        {"_ar", "Fonts/Body"}, {"_ja", "Fonts/Title"}, {"_ko", "Fonts/Korean"}};
    for (const auto& [code, font] : fonts) {
        LanguageManager::Instance()->SetChangeLanguageSceneMenu(code);
        EXPECT_EQ(LabelOf("Menu").GetFont(), Font::Load(font)) << code;
    }
    EXPECT_EQ(LabelOf("Keyed").Text(), "ko 47");
    EXPECT_EQ(SaveManager::GetString("choosenLanguage"), "_ko");
}

TEST_F(LanguageManagerTest, ALabelThatBeginsItsLinesAtTheLeftBeginsThemAtTheRightInArabic) {
    WriteLanguage("_usa", "us");
    WriteLanguage("_ar", "نص");
    LoadScreen(R"(
        <object from="Templates/Hubs/LanguageManager"><LanguageManager arrAllMeniWithLanguage="/Menu"/></object>
        <object name="Menu"><Label align="left"/><SampleLocaliser/></object>
        <object name="Keyed"><Label align="left"/><LocalisedText key="shop"/></object>
        <object name="Centred"><Label/><LocalisedText key="shop"/></object>)",
               "Test");
    RunFrames(1);
    // Returning to "_usa" in the middle proves that the authored side is remembered and not
    // overwritten. "_ir" is laid out like Arabic, and a centred label keeps its place throughout.
    const std::pair<const char*, engine::Align> sides[] = {
        {"_ar", engine::Align::Right}, {"_usa", engine::Align::Left}, {"_ir", engine::Align::Right}};
    for (const auto& [code, side] : sides) {
        LanguageManager::Instance()->SetChangeLanguageSceneMenu(code);
        EXPECT_EQ(LabelOf("Menu").GetAlign(), side) << code;
        EXPECT_EQ(LabelOf("Keyed").GetAlign(), side) << code;
        EXPECT_EQ(LabelOf("Centred").GetAlign(), engine::Align::Center) << code;
    }
}

TEST_F(LanguageManagerTest, TheLoadingScreenTakesTheSavedCodeAsItIsAndTheMenuNormalisesIt) {
    SaveManager::SetString("choosenLanguage", "_ir");
    LoadMenu("Loading");
    EXPECT_EQ(chosenLanguage, "_ir");
    // On the loading screen the localiser has not run, so its label is empty, yet the keyed label
    // is already filled.
    EXPECT_EQ(LabelOf("Menu").Text(), "");
    EXPECT_EQ(LabelOf("Keyed").Text(), LanguageManager::shop);

    LoadMenu("MainMenu");
    // The main menu turns the saved "_ir" into "_ar" and then runs the localiser.
    EXPECT_EQ(chosenLanguage, "_ar");
    EXPECT_EQ(LabelOf("Menu").Text(), LanguageManager::settings);
}

TEST_F(LanguageManagerTest, NoticesFallBackToARelativeThenToEnglish) {
    // No language file is written here, as these texts do not come from one. "_br" gets
    // Portuguese, an empty code gets English, and the Persian text for "_ir" arrives shaped.
    const std::pair<const char*, std::string> cases[] = {{"_de", "Erneut versuchen"},
                                                         {"_br", "Tentar de novo"},
                                                         {"", "Try again"},
                                                         {"_ir", engine::ShapeArabic("تلاش دوباره")}};
    for (const auto& [code, text] : cases) {
        chosenLanguage = code;
        EXPECT_EQ(LanguageManager::Text("tryAgain"), text);
    }
    // An unknown key throws and does not fall back to English.
    EXPECT_THROW(Notice("nothing"), engine::Fault);
}

}  // namespace
}  // namespace quenby
