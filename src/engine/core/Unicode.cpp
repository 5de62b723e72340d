/*
 * Works on UTF-8 text by decoding it to code points, changing those and encoding the result. The
 * other functions build on `Decode` and `Encode`, so malformed input comes back with U+FFFD in its
 * place.
 */
#include "engine/core/Unicode.h"

#include <algorithm>
#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine::Unicode {
namespace {

constexpr char32_t replacement = 0xFFFD;

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        UChar32 character;
        U8_NEXT_OR_FFFD(text.data(), at, text.size(), character);
        characters += static_cast<char32_t>(character);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    // Room for the longest encoding of each character, because `U8_APPEND_UNSAFE` does not check
    // bounds; the surplus is cut off below.
    std::string text(characters.size() * U8_MAX_LENGTH, '\0');
    std::size_t size = 0;
    for (const char32_t character : characters) {
        // Surrogates and values beyond the last code point have no UTF-8 form.
        const bool isValid = character <= UCHAR_MAX_VALUE && !U_IS_SURROGATE(character);
        U8_APPEND_UNSAFE(text.data(), size, isValid ? character : replacement);
    }
    text.resize(size);
    return text;
}

int Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

std::string Substring(std::string_view text, int start, int count) {
    const std::u32string characters = Decode(text);
    const std::int64_t size = std::ssize(characters);
    const auto begin = std::clamp<std::int64_t>(start, 0, size);
    // Added in 64 bits, since `start` plus the default `count` would overflow an int. For "hello"
    // from -2 with a count of 4, the range is 0 to 2, which gives "he".
    const auto end = std::clamp(std::int64_t{start} + count, begin, size);
    return Encode(std::u32string_view(characters).substr(begin, end - begin));
}

std::string Reverse(std::string_view text) {
    std::u32string characters = Decode(text);
    std::ranges::reverse(characters);
    return Encode(characters);
}

std::string ToLower(std::string_view text) {
    std::u32string characters = Decode(text);
    // Maps one code point to one, without regard to the locale.
    for (char32_t& character : characters) character = u_tolower(character);
    return Encode(characters);
}

}  // namespace engine::Unicode
