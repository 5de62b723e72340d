/*
 * Turns Arabic text into joined letters in display order with ICU. Marks and digits are handled on
 * the whole text, then rows are shaped one at a time, since reordering must not carry letters
 * across a line break.
 */
#include "engine/core/ArabicShaping.h"

#include <algorithm>

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include "engine/core/Fault.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"

namespace engine {
namespace {

constexpr char32_t easternZero = 0x0660;

bool IsArabicLetter(char32_t c) {
    // Arabic digits belong to another direction class, so a text with digits alone does not count
    // as Arabic.
    return u_charDirection(c) == U_RIGHT_TO_LEFT_ARABIC;
}

bool IsVowelMark(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

std::string ShapeRow(std::string_view row) {
    const auto logical = icu::UnicodeString::fromUTF8(row);
    if (logical.isEmpty()) return {};
    const int room = logical.length();
    // Neither step lengthens the text, and a lam and alef joined into one form shorten it, so the
    // input's length is room enough.
    std::u16string joined(room, u'\0'), shown(room, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int joinedLength =
        u_shapeArabic(logical.getBuffer(), room, joined.data(), room, U_SHAPE_LETTERS_SHAPE, &status);
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setPara(bidi.getAlias(), joined.data(), joinedLength, UBIDI_RTL, nullptr, &status);
    const int shownLength = ubidi_writeReordered(bidi.getAlias(), shown.data(), room,
                                                 UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS, &status);
    // ICU functions do nothing once the status holds a failure, so one check covers the whole
    // chain.
    if (U_FAILURE(status)) throw Fault(std::string("Cannot shape Arabic text: ") + u_errorName(status));
    std::string result;
    return icu::UnicodeString(shown.data(), shownLength).toUTF8String(result);
}

}  // namespace

std::string ShapeArabic(std::string_view text, Digits digits) {
    std::u32string characters = Unicode::Decode(text);
    std::erase_if(characters, IsVowelMark);
    if (digits == Digits::EasternArabic) {
        for (char32_t& c : characters) {
            // '5' (0x35) becomes 0x0665.
            if (c >= U'0' && c <= U'9') c += easternZero - U'0';
        }
    }
    if (std::ranges::none_of(characters, IsArabicLetter)) return Unicode::Encode(characters);

    std::string shaped;
    for (std::string_view row : Split(Unicode::Encode(characters), '\n')) {
        // The carriage return is set aside, so that it stays at the row's end and is not reordered
        // with it.
        const bool endsInReturn = row.ends_with('\r');
        row.remove_suffix(endsInReturn);
        shaped += ShapeRow(row) + (endsInReturn ? "\r\n" : "\n");
    }
    // The last row was given a line feed too, which the text did not have.
    shaped.pop_back();
    return shaped;
}

}  // namespace engine
