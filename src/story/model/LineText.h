#pragma once

#include <string>
#include <string_view>

/// The conventions of a line's text.
namespace quenby::LineText {

inline constexpr std::string_view playerMark = "****", dogMark = "++++";
/// The story cannot be moved past a line with this text.
inline constexpr std::string_view theEnd = "THE END !!!";

inline bool IsThought(std::string_view text) {
    return text.starts_with('#');
}
/// A thought without its first and last character; any other text as it is.
std::string WithoutThoughtMarks(std::string_view text);
/// Puts the names in place of their marks. A mark inside a name stays.
std::string WithNames(std::string_view text, std::string_view player, std::string_view dog);
/// Breaks a text that is longer than a row of the chosen language between its words, by counting characters.
std::string Wrapped(std::string_view text);
/// The text in display order when the chosen language is right to left; otherwise as it is.
std::string Shaped(std::string text);
/// The rows of a wrapped and shaped text as one.
std::string Unwrapped(std::string_view text);
/// What the name plate shows for that actor.
std::string SpeakerName(std::string_view actor);

}  // namespace quenby::LineText
