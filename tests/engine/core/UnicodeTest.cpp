/*
 * Checks that text is handled by code point and not by byte, that invalid input turns into U+FFFD,
 * and that Arabic is shaped and reordered for drawing from left to right.
 */
#include <gtest/gtest.h>

#include "engine/core/ArabicShaping.h"
#include "engine/core/Unicode.h"

namespace engine {
namespace {

TEST(Unicode, CountsCutsAndReversesByCharacters) {
    EXPECT_EQ(Unicode::Length("aЖ語😀"), 4);
    EXPECT_EQ(Unicode::Substring("aЖ語😀", 1, 2), "Ж語");
    EXPECT_EQ(Unicode::Substring("aЖ語😀", 3), "😀");
    EXPECT_EQ(Unicode::Substring("aЖ", 5, 2), "");
    // The range from -1 up to 1 is clipped to the text, which leaves one character.
    EXPECT_EQ(Unicode::Substring("aЖ", -1, 2), "a");
    EXPECT_EQ(Unicode::Reverse("aЖ語😀"), "😀語Жa");
    EXPECT_EQ(Unicode::ToLower("ÉЖI"), "éжi");
}

TEST(Unicode, ReplacesInvalidBytes) {
    // The cut-off three-byte sequence E8 AA gives one replacement, not two.
    EXPECT_EQ(Unicode::Decode("a\xFFz\xE8\xAA"), U"a\uFFFDz\uFFFD");
    EXPECT_EQ(Unicode::Encode(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

TEST(ArabicShaping, JoinsLettersAndPutsEachRowInDisplayOrder) {
    // Expected Arabic is in joined letter forms, reversed; Latin words and numbers keep their own
    // order, and rows are turned one by one.
    const std::pair<const char*, const char*> cases[] = {
        {"سَلام", "\uFEE1\uFEFC\uFEB3"},
        {"پچگی", "\uFBFD\uFB95\uFB7D\uFB58"},
        {"می\u200Cرو", "\uFEED\uFEAD\uFBFD\uFEE3"},
        {"ب (Ann) 12!", "!12 (Ann) \uFE8F"},
        {"اب\r\n\nد", "\uFE8F\uFE8D\r\n\n\uFEA9"},
        {"Hello, you.", "Hello, you."},
        {"", ""},
    };
    for (const auto& [text, shaped] : cases) EXPECT_EQ(ShapeArabic(text), shaped) << text;
    EXPECT_EQ(ShapeArabic("ب 12", Digits::EasternArabic), "\u0661\u0662 \uFE8F");
}

}  // namespace
}  // namespace engine
