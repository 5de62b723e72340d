/*
 * Checks that control characters and line separators in logged text come out as visible escapes,
 * so that one message stays one line.
 */
#include <gmock/gmock.h>

#include "support/LogCapture.h"

namespace engine {
namespace {

TEST(Log, OutsideTextCannotStartALineOfItsOwn) {
    // The last case passes unchanged: a typed backslash and n are not doubled, and a stray invalid
    // byte is left alone.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"a\nb\r\nc\td", R"(a\nb\r\nc\td)"},
        {std::string_view("\x1b[31m\0\x7f", 7), R"(\x1b[31m\x00\x7f)"},
        {"next\u0085line\u2028and\u2029more", R"(next\u0085line\u2028and\u2029more)"},
        {"aЖ語😀 \\n \xc2\xa0 \xff", "aЖ語😀 \\n \xc2\xa0 \xff"},
    };
    const tests::LogCapture log;
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(Log::Escaped(text), escaped);
        Log::Info(text);
    }
    EXPECT_THAT(log.lines,
                testing::ElementsAre(cases[0].second, cases[1].second, cases[2].second, cases[3].second));
}

}  // namespace
}  // namespace engine
