/*
 * Checks how styled text is shaped into glyphs, broken into rows, shrunk to fit and put in reading
 * order, including Arabic, Chinese and emoji. Most layout tests turn a finished layout back into
 * strings by character position, so they compare what is visible rather than stored order. Widths
 * are measured with the same font instead of being written as numbers.
 */
#include <algorithm>
#include <map>

#include <unicode/uchar.h>

#include "engine/core/ArabicShaping.h"
#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "engine/text/TextLayout.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Rows = std::vector<std::string>;

class TextLayoutTest : public tests::SceneTest {
protected:
    static ShapedText Shape(std::string_view text, bool reversed = false) {
        return ShapeText(ReadStyledText(text, {.rich = true}), *Font::Default(), reversed);
    }

    // A width or height of 0 sets no limit. The smallest size defaults to the full size of 40, so
    // text shrinks only where a test passes a lower one.
    static TextFrame Room(float width, float height = 0, float minFontSize = 40) {
        return {{Vec2(0), {width, height}}, 40, minFontSize};
    }

    static float WidthOf(std::string_view text) { return TextLayout(Shape(text), Room(0)).Size().x; }

    /// What a reader sees: the rows from the top, each from the left.
    static Rows Seen(std::string_view source, float width = 0, bool reversed = false) {
        const ShapedText text = Shape(source, reversed);
        const TextLayout layout(text, Room(width));
        // Rows are keyed by negated y because y points up, so the topmost comes first. Characters
        // of a row must share exactly the same y. The inner multimap keeps those with equal x,
        // such as ones without width, in text order.
        std::map<float, std::multimap<float, char32_t>> places;
        for (int i = 0; i < std::ssize(text.characters); ++i) {
            const char32_t code = text.characters[i].code;
            if (code == U'\n') continue;
            // An odd level means right to left, where paired signs such as brackets are drawn
            // mirrored, so the mirrored code is the one seen.
            places[-layout.Origin(i).y].emplace(layout.Origin(i).x,
                                                text.cells[i].level % 2 ? u_charMirror(code) : code);
        }
        Rows rows;
        for (const auto& [y, row] : places) {
            std::u32string codes;
            for (const auto& [x, code] : row) codes += code;
            rows.emplace_back(Trim(Unicode::Encode(codes)));
        }
        return rows;
    }
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndInsideOneOnlyAsTheLastResort) {
    EXPECT_THAT(Seen("one two three\r\nfour", WidthOf("one two")), ElementsAre("one two", "three", "four"));
    EXPECT_THAT(Seen("a mmmmmm", WidthOf("mmmm")), ElementsAre("a", "mmmm", "mm"));
    // Four characters would fit, but the full stop may not open a row, so 灯 moves down with it.
    // Korean breaks at the space and not between syllables. With a width of 1 a row still takes
    // one character.
    EXPECT_THAT(Seen("物語の灯。", WidthOf("物語の灯")), ElementsAre("物語の", "灯。"));
    EXPECT_THAT(Seen("안녕 하세요", WidthOf("안녕 하세")), ElementsAre("안녕", "하세요"));
    EXPECT_THAT(Seen("ab", 1), ElementsAre("a", "b"));
}

TEST_F(TextLayoutTest, ShrinksUntilItFitsButNotBelowTheSmallestSize) {
    const ShapedText word = Shape("Unbreakable");
    const float width = WidthOf("Unbreakable");
    EXPECT_EQ(TextLayout(word, Room(width, 40, 20)).FontSize(), 40);

    const TextLayout shrunk(word, Room(width * 0.8f, 400, 20));
    // The word shrinks instead of being split: 0.8 of the width gives about 0.8 * 40 = 32.
    EXPECT_EQ(shrunk.RowCount(), 1);
    EXPECT_NEAR(shrunk.FontSize(), 31, 1);
    EXPECT_EQ(TextLayout(word, Room(10, 10, 20)).FontSize(), 20);
    // Three rows in a height of 120 leave 40 for each, and a row needs more than its font size.
    EXPECT_LT(TextLayout(Shape("a\nb\nc"), Room(400, 120, 20)).FontSize(), 35);
}

TEST_F(TextLayoutTest, ShapedArabicStandsAsItIsAndWrapsFromItsRightEnd) {
    const std::string first = "مرحبا (يا) Mary", second = "Ann 12:30 هنا!";
    const std::string shaped = ShapeArabic(first + " " + second);
    // Wide enough for either half but not for both, so there is one break. Shaped text already
    // stands in visual order and its reading begins at the right, so the first row is taken from
    // the right end.
    const float width = std::max(WidthOf(ShapeArabic(first)), WidthOf(ShapeArabic(second))) + 1;

    for (const bool reversed : {false, true}) {
        const std::string text = reversed ? Unicode::Reverse(shaped) : shaped;
        EXPECT_THAT(Seen(text, 0, reversed), ElementsAre(shaped));
        EXPECT_THAT(Seen(text, width, reversed), ElementsAre(ShapeArabic(first), ShapeArabic(second)));
    }
}

TEST_F(TextLayoutTest, ReversedTextWithoutArabicReadsForwards) {
    EXPECT_THAT(Seen(Unicode::Reverse("See you at 10."), WidthOf("See you"), true),
                ElementsAre("See you", "at 10."));
}

TEST_F(TextLayoutTest, TypedArabicIsOrderedAndJoinedAlsoInsideShapedText) {
    // Characters keep their typed codes and only their places change, so the Arabic part is seen
    // reversed between the Latin signs.
    EXPECT_THAT(Seen("Hi نور هدى!"), ElementsAre("Hi " + Unicode::Reverse("نور هدى") + "!"));
    const std::string line = ShapeArabic("مرحبا **** هنا");
    EXPECT_THAT(Seen(ReplaceAll(line, "****", "نور هدى")),
                ElementsAre(ReplaceAll(line, "****", Unicode::Reverse("نور هدى"))));
    // Equal widths show that typed letters are joined like the shaped ones.
    EXPECT_NEAR(WidthOf("سمسم"), WidthOf(ShapeArabic("سمسم")), 1);
}

TEST_F(TextLayoutTest, EveryInterfaceTextHasItsGlyphs) {
    for (const std::string& path : Resources::List("XML/Language", ".xml")) {
        const std::string source = *Resources::LoadText(path);
        // Shaping can swap letters for other codes, so both forms are checked. Glyph 0 is what a
        // font gives for a character it lacks.
        for (const ShapedText& text : {Shape(source), Shape(ShapeArabic(source))}) {
            EXPECT_EQ(std::ranges::count(text.glyphs, 0u, &ShapedText::Glyph::id), 0) << path;
        }
    }
}

TEST_F(TextLayoutTest, TypedEmojiHaveGlyphs) {
    const ShapedText text = Shape("Mara 😍🌸🦄❤\uFE0F👩🏽\u200D🎨");
    EXPECT_EQ(std::ranges::count(text.glyphs, 0u, &ShapedText::Glyph::id), 0);
    // The skin tone merges into the hand before it, so its own cell adds no width.
    EXPECT_EQ(Shape("👍🏽").cells.at(1).advance, 0);
}

TEST_F(TextLayoutTest, ChineseCharactersTakeTheFormsOfTheirText) {
    const auto face = [](std::string_view text) { return Shape(text).glyphs.front().font.face; };
    // The kana marks the first text as Japanese, while the lone character follows the default
    // region. That region is shared state, so the test ends by setting Chinese for those that
    // follow.
    EXPECT_NE(face("直す"), face("直"));
    Font::SetDefaultRegion(HanRegion::Japanese);
    EXPECT_EQ(face("直す"), face("直"));
    Font::SetDefaultRegion(HanRegion::Chinese);
}

TEST_F(TextLayoutTest, CaretsAreFoundAgainFromTheirPositions) {
    for (const char* source : {"", "one two\n\nthree ", "نور هدى"}) {
        const ShapedText text = Shape(source);
        const TextLayout layout(text, Room(0));
        // There is one more caret than there are characters, so even empty text has caret 0. The
        // small offset checks that a point merely near a caret finds it.
        for (int i = 0; i <= std::ssize(text.characters); ++i) {
            EXPECT_EQ(layout.NearestCaret(text, layout.CaretPosition(text, i) + Vec2(1, 5)), i) << source;
        }
    }
}

TEST_F(TextLayoutTest, AnUnknownFontFileIsNamedWithItsPlace) {
    files.Write("Fonts/Bad.xml", "<font>\n<family regular=\"None.ttf\"/></font>");
    EXPECT_THAT([] { Font::Load("Fonts/Bad"); },
                testing::ThrowsMessage<Fault>(testing::HasSubstr("Bad.xml:2")));
}

TEST(RichText, ReadsKnownTagsAndLeavesTheRestAsText) {
    const auto text =
        ReadStyledText("<b>a<color=#f00><i>b</i></color></b>c<sprite name=\"x\"><3", {.rich = true});
    // The six are a, b, c, the sprite as one character, and the unfinished "<3" as two plain ones.
    // ASSERT stops here on a wrong count, since the lines below index into the result.
    ASSERT_EQ(text.size(), 6u);
    EXPECT_TRUE(text[0].bold && !text[0].italic && !text[0].color);
    EXPECT_TRUE(text[1].bold && text[1].italic && text[1].color == Color::FromHex("#f00"));
    EXPECT_FALSE(text[2].bold || text[2].italic || text[2].color);
    EXPECT_EQ(text[3].sprite, "x");

    const auto escaped = ReadStyledText(EscapeTags("<b>a"), {.rich = true});
    ASSERT_EQ(escaped.size(), 4u);
    EXPECT_EQ(escaped[0].code, U'<');
    // Without the rich option a tag is ordinary text: four characters, the same count as for the
    // escaped form.
    EXPECT_EQ(ReadStyledText("<b>a", {}).size(), 4u);
}

}  // namespace
}  // namespace engine
