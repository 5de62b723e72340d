/*
 * Reads small catalogues through the parser and checks the palettes and the saved look that
 * result. Each test writes its own EditorCharacter.xml before it calls ReadEditorCharacter.
 */
#include "avatar/model/CatalogueFile.h"
#include "avatar/model/SavedLook.h"
#include "engine/core/Preferences.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryState.h"
#include "support/StoryTest.h"

namespace quenby {
namespace {

using namespace testing;
using namespace GlobalVariables;
using Catalogue = tests::StoryTest;
using engine::Color;

TEST_F(Catalogue, TheSavedLookResolvesInItsPalettes) {
    WriteXml("EditorCharacter.xml", R"(<catalogue>
      <colorLips><color id="0" color="F008"/></colorLips>
      <colorHair><color id="0" red="300" green=" 128" blue="0" color="000000" shader="vivid"/></colorHair>
      <colorLips><color id="1" color="FF800080"/></colorLips>
      <hairType><hair id="0" back="B" front="F" side="S" headWear="H"/></hairType>
    </catalogue>)");
    Parser::ReadEditorCharacter();
    SetAvatarShadeColor("1");
    SetAvatartHairColor("42");
    EXPECT_THAT(*GetAvatartHairType(), FieldsAre("0", "B", "F", "S", "H"));
    engine::Preferences::Load();

    EXPECT_EQ(SaveManager::GetString("AvatartHairType"), "0");
    EXPECT_EQ(SaveManager::GetString("AvatartShadeColor"), "1");
    // The shade comes from the second colorLips element, so both elements feed one palette. The
    // alpha digits are dropped: FF800080 gives 255, 128, 0 and is opaque, as is F008 below.
    EXPECT_THAT(*GetAvatarShadeColor(), FieldsAre("1", "", Color{1, 128 / 255.f, 0, 1}));
    EXPECT_EQ(GetAvatartLipsColor()->col, (Color{1, 0, 0, 1}));
    // The separate channels win over color="000000"; 300 is not clamped, and the space before 128
    // is accepted.
    EXPECT_THAT(*GetAvatarEyebrowColor(), FieldsAre("0", "vivid", Color{300 / 255.f, 128 / 255.f, 0, 1}));
    EXPECT_EQ(GetAvatartHairColor2()->shader, "vivid");
    // No hair colour has the id 42, and the catalogue lists no accessories.
    EXPECT_FALSE(GetAvatartHairColor());
    EXPECT_FALSE(GetAvatartHairAccessories());
}

TEST_F(Catalogue, ARepeatedIdEndsTheReadingThere) {
    WriteXml("EditorCharacter.xml", R"(<catalogue><clothesType><clothes id="0" name="Red"/></clothesType>
      <colorLips><color id="0" color="F00"/><color id="0" color="0F0"/></colorLips>
      <colorEye><color id="0" color="00F"/></colorEye></catalogue>)");
    EXPECT_THAT(tests::FaultOf(Parser::ReadEditorCharacter), HasSubstr("EditorCharacter.xml:2"));
    // The eye colour is present though it stands after the repeat, and the clothes are absent
    // though they stand before it: the reader goes by its own order of palettes, not the file's.
    EXPECT_EQ(Book().dicColorEye.size(), 1u);
    EXPECT_EQ(Book().dicColorLips.size(), 1u);
    EXPECT_THAT(Book().dicClothesType, IsEmpty());
}

}  // namespace
}  // namespace quenby
