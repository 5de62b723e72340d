/*
 * Prepares the text of a line for display: strips thought marks, fills in names, breaks rows and
 * shapes them for the chosen language. Unwrapped reverses the breaking, and has to allow for the
 * row order that shaping leaves.
 */
#include "story/model/LineText.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "localisation_sound/model/ChosenLanguage.h"
#include "story/model/PlayerProfile.h"
#include "story/model/StoryState.h"
#include "story/model/StoryText.h"

namespace quenby::LineText {

using engine::Unicode::Length;

std::string WithoutThoughtMarks(std::string_view text) {
    if (!IsThought(text)) return std::string(text);
    // A lone "#" would give a length of 1 - 2 = -1; the lower bound turns that into an empty text.
    return engine::Unicode::Substring(text, 1, std::max(Length(text) - 2, 0));
}

std::string WithNames(std::string_view text, std::string_view player, std::string_view dog) {
    std::string named;
    while (!text.empty()) {
        const bool isMark = text.starts_with(playerMark) || text.starts_with(dogMark);
        // Names go straight into the result, which is not searched again. Other text is copied
        // byte by byte, which keeps characters of several bytes whole.
        named += !isMark ? text.substr(0, 1) : text.starts_with(playerMark) ? player : dog;
        // Both marks are four characters long, so the size of one serves for either.
        text.remove_prefix(isMark ? playerMark.size() : 1);
    }
    return named;
}

std::string Wrapped(std::string_view text) {
    const int limit = IsRightToLeft() ? 42 : 37;
    if (Length(text) <= limit) return std::string(text);
    std::string rows;
    int count = 0;
    for (const std::string& word : engine::Split(text, ' ')) {
        // A row must stay below the limit. With 37 and 30 characters already counted, a word of 6
        // still fits, while one of 7 starts a new row.
        if (count + Length(word) >= limit) {
            rows += '\n';
            count = 0;
        }
        // The space stays at the row's end, so joining the rows again does not run words together.
        rows += word + ' ';
        count += Length(word) + 1;
    }
    return rows;
}

std::string Shaped(std::string text) {
    if (IsRightToLeft()) GlobalVariables::SetTackaForArabian(text);
    return ShapeForLanguage(text);
}

std::string Unwrapped(std::string_view text) {
    std::vector<std::string> rows = engine::Split(text, '\n');
    // In display order, the row that is read first lies furthest to the right.
    if (IsRightToLeft()) std::ranges::reverse(rows);
    std::string joined;
    for (const std::string& row : rows) joined += row;
    return joined;
}

std::string SpeakerName(std::string_view actor) {
    if (actor == "Me") return ShapeForLanguage(GlobalVariables::strMyName);
    if (actor == "Puppy") return ShapeForLanguage(GlobalVariables::strDogName);
    const std::string name = GlobalVariables::GetActorName(actor);
    // An actor without a display name is shown under the name that the story uses for it.
    return name.empty() ? ShapeForLanguage(actor) : name;
}

}  // namespace quenby::LineText
