/*
 * Saves and loads Clothes.xml in the test's data folder, with whole, short and damaged contents.
 */
#include "avatar/model/OutfitFile.h"
#include "engine/core/Resources.h"
#include "support/StoryTest.h"

namespace quenby {
namespace {

using namespace testing;
using OutfitFile = tests::StoryTest;

const ClothesData defaultOutfit{1, {0, 0, 0, 0, 0}, std::vector<engine::Color>(5)};

TEST_F(OutfitFile, ASaveMakesTheFileAndAShortOutfitLeavesItAlone) {
    Parser::SaveOutfit({0, {3, 0, 2, 1, 0}, {{1, 0, 0}, {}, {0, 0, 0}, {.5f, .5f, .5f}, {0, 0, 1, .3f}}});
    // One index and one colour in place of five make the save throw, and the checks below still
    // find the first outfit.
    EXPECT_THROW(Parser::SaveOutfit({1, {1}, {{}}}), engine::Fault);
    EXPECT_THAT(
        *engine::ReadFile(data.Path() / "Clothes.xml"),
        HasSubstr("<OutfitMode>0</OutfitMode><Outfit><OutfitPart><Index>3</Index><Color>#FF0000</Color>"));
    // A channel is stored as two hex digits, so .5 becomes 127.5, rounds to 128 and returns as 128
    // / 255. The alpha of .3 is not kept.
    const float grey = 128 / 255.f;
    EXPECT_EQ(Parser::LoadClothes(),
              (ClothesData{0, {3, 0, 2, 1, 0}, {{1, 0, 0}, {}, {0, 0, 0}, {grey, grey, grey}, {0, 0, 1}}}));
}

TEST_F(OutfitFile, ADamagedFileIsKeptAsideAndMadeAnew) {
    // With no file yet, loading also writes the defaults, which the next line reads as the fresh
    // text.
    EXPECT_EQ(Parser::LoadClothes(), defaultOutfit);
    const std::string fresh = engine::ReadFile(data.Path() / "Clothes.xml").value();
    for (const std::string& damaged :
         {std::string(), fresh.substr(0, 150), std::string("<a><OutfitMode>1</OutfitMode><Outfit/></a>")}) {
        data.Write("Clothes.xml", damaged);
        EXPECT_EQ(Parser::LoadClothes(), defaultOutfit);
        EXPECT_EQ(engine::ReadFile(data.Path() / "Clothes.xml.damaged"), damaged);
        EXPECT_EQ(engine::ReadFile(data.Path() / "Clothes.xml"), fresh);
    }
}

}  // namespace
}  // namespace quenby
