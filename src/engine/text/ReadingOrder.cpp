/*
 * Rewrites one paragraph in place into the order in which it is read and gives each character a
 * bidirectional level. Typed text already has that order, so ICU only adds the levels. Display
 * order is first turned around whole and then takes the path of reversed text, where runs of
 * left-to-right letters and digits are turned back. The levels must match the new order, since
 * they are what later puts a row back into display order.
 */
#include "engine/text/ReadingOrder.h"

#include <algorithm>

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include "engine/core/ArabicShaping.h"

namespace engine {
namespace {

using Paragraph = std::span<StyledCharacter>;

bool IsShaped(const StyledCharacter& c) {
    return IsPresentationForm(c.code);
}

bool RunsLeft(const StyledCharacter& c) {
    const UCharDirection direction = u_charDirection(c.code);
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

bool RunsRight(const StyledCharacter& c) {
    return u_charDirection(c.code) == U_LEFT_TO_RIGHT || u_isdigit(c.code);
}

/// A right-to-left letter that is not shaped yet, or a mark on one.
bool IsTyped(const StyledCharacter& c) {
    if (u_charDirection(c.code) == U_DIR_NON_SPACING_MARK) return ublock_getCode(c.code) == UBLOCK_ARABIC;
    return RunsLeft(c) && u_charType(c.code) == U_OTHER_LETTER && !IsShaped(c);
}

/// Visits each longest stretch that begins and ends with a `member` and holds no `stranger`.
template <class Member, class Stranger, class Visit>
void ForEachRun(Paragraph paragraph, Member member, Stranger stranger, Visit visit) {
    auto begin = paragraph.begin();
    while ((begin = std::find_if(begin, paragraph.end(), member)) != paragraph.end()) {
        // The search starts after the member just found, so a run is never empty and the loop
        // moves on. With digits as members, "12.5 " before a right-to-left letter gives the run
        // "12.5": the dot stays inside, the trailing space does not.
        auto end = std::find_if(begin + 1, paragraph.end(), stranger);
        while (!member(end[-1])) --end;
        visit(Paragraph(begin, end));
        begin = end;
    }
}

/// Glyphs at odd levels are mirrored when shaped, which these characters already are.
void Unmirror(Paragraph paragraph, const Directions& directions) {
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (directions.levels[i] % 2) paragraph[i].code = u_charMirror(paragraph[i].code);
    }
}

Directions FromReversed(Paragraph paragraph) {
    if (std::ranges::none_of(paragraph, RunsLeft)) {
        // Trailing spaces and sprites stay where they are: "cba " becomes "abc ".
        const auto lastOfText = std::find_if(paragraph.rbegin(), paragraph.rend(), [](const auto& c) {
            return c.sprite.empty() && c.code != U' ';
        });
        std::reverse(lastOfText, paragraph.rend());
        return {0, std::vector<std::uint8_t>(paragraph.size(), 0)};
    }
    Directions directions{1, std::vector<std::uint8_t>(paragraph.size(), 1)};
    const auto endsRun = [](const StyledCharacter& c) { return RunsLeft(c) && !RunsRight(c); };
    // With A and B running left, "AB 12" arrives as "AB 21". The run is turned back to "12", and
    // the levels become 1 1 1 2 2.
    ForEachRun(paragraph, RunsRight, endsRun, [&](Paragraph run) {
        std::ranges::reverse(run);
        std::fill_n(directions.levels.begin() + (run.data() - paragraph.data()), run.size(), 2);
    });
    Unmirror(paragraph, directions);
    return directions;
}

Directions FromDisplayed(Paragraph paragraph) {
    std::ranges::reverse(paragraph);
    const auto endsRun = [](const StyledCharacter& c) { return IsShaped(c) || RunsRight(c); };
    // Unshaped letters are turned a second time, so they keep the order in which they came.
    ForEachRun(paragraph, IsTyped, endsRun, [](Paragraph run) { std::ranges::reverse(run); });
    return FromReversed(paragraph);
}

Directions FromTyped(Paragraph paragraph) {
    Directions directions{0, std::vector<std::uint8_t>(paragraph.size(), 0)};
    if (std::ranges::none_of(paragraph, RunsLeft)) return directions;
    const std::u16string text = OneUnitEach(paragraph);
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(bidi.getAlias(), text.data(), text.size(), UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel* levels = ubidi_getLevels(bidi.getAlias(), &status);
    // After a failure in ICU, levels of 0 leave the characters in their order. Otherwise the
    // levels are copied, as ICU's array goes with `bidi`.
    if (U_FAILURE(status)) return directions;
    return {ubidi_getParaLevel(bidi.getAlias()), {levels, levels + text.size()}};
}

}  // namespace

Directions PutInReadingOrder(Paragraph paragraph, bool reversed) {
    const bool isShaped = std::ranges::any_of(paragraph, IsShaped);
    // Without presentation forms, a single typed letter or mark overrules `reversed`.
    if (!isShaped && (!reversed || std::ranges::any_of(paragraph, IsTyped))) return FromTyped(paragraph);
    return reversed ? FromReversed(paragraph) : FromDisplayed(paragraph);
}

std::u16string OneUnitEach(std::span<const StyledCharacter> characters) {
    constexpr char16_t likeAnIdeograph = 0x3012;
    std::u16string text;
    // 0x1F600 would take two units and move every later position by one.
    for (const StyledCharacter& c : characters) text += c.code > 0xFFFF ? likeAnIdeograph : char16_t(c.code);
    return text;
}

}  // namespace engine
