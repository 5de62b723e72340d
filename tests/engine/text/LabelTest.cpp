/*
 * Checks labels as they are drawn and measured, by counting pixels of a captured picture and by
 * reading back sizes and visible text. The last test watches when the glyph atlas lets go of a
 * texture page.
 */
#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

class LabelTest : public tests::SceneTest {
protected:
    LabelTest() {
        LoadScreen(R"(<object name="Canvas"><Canvas/>
            <object name="Text" size="600 200"><Label rich="true" fontSize="80" color="#f00"/></object></object>)");
        label = FindComponent<Label>();
    }

    // Compares colours exactly, so blended pixels at the edges of letters are not counted.
    static int CountPixels(Color color) {
        const Picture picture = Renderer::Capture();
        int count = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) count += picture.At(x, y) == color;
        }
        return count;
    }

    Ref<Label> label;
};

TEST_F(LabelTest, RevealsWholeCharactersInTheirOwnColours) {
    const Color red{1, 0, 0}, green{0, 1, 0};
    label->SetText("<b>Жa</b><color=#0f0>H</color>");
    EXPECT_EQ(label->CharacterCount(), 3);
    const int allRed = CountPixels(red);
    EXPECT_GT(allRed, 0);
    EXPECT_GT(CountPixels(green), 0);

    // The limit counts characters, not bytes or tags: Ж takes two bytes but is one character. An
    // unchanged red count shows that hiding the H alters nothing before it. Setting new text lifts
    // the limit.
    label->SetVisibleCharacters(2);
    EXPECT_EQ(label->VisibleText(), "Жa");
    EXPECT_EQ(CountPixels(red), allRed);
    EXPECT_EQ(CountPixels(green), 0);

    label->SetText("next");
    EXPECT_EQ(label->VisibleText(), "next");
}

TEST_F(LabelTest, FitsTheSizeThatItMeasuresAndFollowsItsRectangle) {
    label->SetText("The lanterns are waiting by the harbour");
    const Vec2 size = label->Measure(500);
    EXPECT_LE(size.x, 500);
    EXPECT_LT(label->FittedFontSize(), 80);
    // Measure works at the full size of 80, so a box of exactly the measured size needs no
    // shrinking.
    label->Owner().SetSize(size);
    EXPECT_EQ(label->FittedFontSize(), 80);

    label->SetText("Hi");
    EXPECT_EQ(label->Measure(500).y, 100);
}

TEST_F(LabelTest, AFullAtlasPageIsReleasedOnceNothingDrawsFromIt) {
    GlyphAtlas atlas;
    FontFace& face = *Font::Default()->Choose(U'W', false, false, HanRegion::Chinese).face;
    // A weak pointer watches the page without keeping it alive; a shared one would make the final
    // check fail.
    const std::weak_ptr<Texture> first = atlas.Get(face, 40, 200, 0).page;
    EXPECT_EQ(atlas.Get(face, 41, 200, 0).page, first.lock());
    for (unsigned glyph = 0; glyph < 200; ++glyph) atlas.Get(face, glyph, 250, 0);
    EXPECT_TRUE(first.expired());
}

}  // namespace
}  // namespace engine
