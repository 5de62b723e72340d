/*
 * Breaks shaped text into rows, shrinks it until it fits and gives each character its place. The
 * constructor does all of this: sizes are tried from large to small, each try rebuilds the rows,
 * and the rows of the last try are placed. Advances are in ems and are multiplied by the font
 * size, while y grows upwards. Each paragraph gives at least one row, and the code relies on the
 * rows never being empty.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include <unicode/ubidi.h>

namespace engine {
namespace {

/// Lets a text fit the very size that it measured.
constexpr float slack = 0.05f;
/// Few sizes keep the glyph atlas small.
constexpr float shrinkStep = 0.95f;

float LimitOf(float length) {
    return length > 0 ? length + slack : std::numeric_limits<float>::infinity();
}

bool IsSpace(const ShapedText& text, int index) {
    return text.characters[index].code == U' ' || text.characters[index].code == U'\u3000';
}

float Advance(const ShapedText& text, int begin, int end) {
    float sum = 0;
    for (int i = begin; i < end; ++i) sum += text.cells[i].advance;
    return sum;
}

/// The first character that passes the limit; a row takes at least one cluster.
int FirstOutside(const ShapedText& text, int begin, int end, float limit) {
    float width = 0;
    for (int i = begin; i < end; ++i) {
        width += text.cells[i].advance;
        // Spaces may pass the limit, since they hang. With a limit of 2 and advances of 1, 1, 0.3
        // for a space and 1, the answer is 3, the character after the space.
        if (width > limit && i > begin && text.cells[i].startsCluster && !IsSpace(text, i)) return i;
    }
    return end;
}

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const TextFrame& frame)
    : frame(frame), origins(text.cells.size()) {
    ChooseSize(text);
    PlaceRows(text);
}

Vec2 TextLayout::Size() const {
    return {std::ranges::max(rows, {}, &Row::width).width, (RowCount() - 1) * Pitch() + fontSize * rowHeight};
}

Rect TextLayout::Bounds() const {
    // All rows are aligned alike, so the widest one reaches furthest to both sides.
    const Row& widest = *std::ranges::max_element(rows, {}, &Row::width);
    return {Vec2(widest.origin.x, rows.back().origin.y) - fontSize,
            Vec2(widest.origin.x + widest.width, rows.front().origin.y) + 2 * fontSize};
}

void TextLayout::ChooseSize(const ShapedText& text) {
    const float smallest = std::max(frame.minFontSize, 1.0f);
    // 40 is followed by 38, 36 and 34. At the smallest size the rows are kept even if they do not
    // fit.
    float size = frame.fontSize;
    while (!BreakAt(text, size) && size > smallest) size = std::max(smallest, std::floor(size * shrinkStep));
}

bool TextLayout::BreakAt(const ShapedText& text, float size) {
    fontSize = size;
    rows.clear();
    const Vec2 room = frame.rect.Size();
    bool wordsAreWhole = true;
    for (const ShapedText::Paragraph& paragraph : text.paragraphs) {
        // The limit is turned into ems. Every paragraph is broken even after one has failed,
        // because these rows may be the ones that stay.
        wordsAreWhole &= BreakParagraph(text, paragraph, LimitOf(frame.wrap ? room.x : 0) / size);
    }
    // A row of size 40 is 50 high but needs only 40 of room.
    const float blankMargins = (rowHeight - 1) * size;
    return wordsAreWhole && Size().x <= LimitOf(room.x) && Size().y - blankMargins <= LimitOf(room.y);
}

bool TextLayout::BreakParagraph(const ShapedText& text, const ShapedText::Paragraph& paragraph, float limit) {
    bool wordsAreWhole = true;
    int begin = paragraph.begin;
    for (int outside; (outside = FirstOutside(text, begin, paragraph.end, limit)) < paragraph.end;) {
        int end = outside;
        while (end > begin && !(text.cells[end].mayStartRow && text.cells[end].startsCluster)) --end;
        // No break is allowed in this row, so the word is cut where it passes the limit, and the
        // caller tries a smaller size if it can.
        if (end == begin) {
            end = outside;
            wordsAreWhole = false;
        }
        AddRow(text, begin, end, paragraph.level);
        begin = end;
    }
    AddRow(text, begin, paragraph.end, paragraph.level);
    return wordsAreWhole;
}

void TextLayout::AddRow(const ShapedText& text, int begin, int end, std::uint8_t level) {
    int inkEnd = end;
    while (inkEnd > begin && IsSpace(text, inkEnd - 1)) --inkEnd;
    rows.push_back({begin, inkEnd, end, level, Advance(text, begin, inkEnd) * fontSize});
}

void TextLayout::PlaceRows(const ShapedText& text) {
    const Vec2 room = frame.rect.Size();
    const float across = static_cast<int>(frame.align) * 0.5f;
    const float down = static_cast<int>(frame.verticalAlign) * 0.5f;
    const float top = frame.rect.max.y - (room.y - Size().y) * down;
    // The middle of the first row is 0.625 em below the top and its baseline 0.35 em lower: 39 in
    // all at size 40.
    float baseline = top - (rowHeight / 2 + rowMiddle) * fontSize;
    for (Row& row : rows) {
        row.origin = {frame.rect.min.x + (room.x - row.width) * across, baseline};
        PlaceCharacters(text, row);
        baseline -= Pitch();
    }
}

void TextLayout::PlaceCharacters(const ShapedText& text, const Row& row) {
    const int count = row.end - row.begin;
    std::vector<UBiDiLevel> levels(count, row.level);
    // Hanging spaces keep the level of the paragraph, which puts them at the outer end of the row.
    for (int i = row.begin; i < row.inkEnd; ++i) levels[i - row.begin] = text.cells[i].level;
    std::vector<std::int32_t> leftToRight(count);
    ubidi_reorderVisual(levels.data(), count, leftToRight.data());

    Vec2 pen = row.origin;
    // In a right-to-left row the hanging spaces come first from the left. Starting before the
    // origin by their width puts the ink at the origin.
    if (row.level % 2) pen.x -= Advance(text, row.inkEnd, row.end) * fontSize;
    for (const int i : leftToRight) {
        origins[row.begin + i] = pen;
        pen.x += text.cells[row.begin + i].advance * fontSize;
    }
}

Vec2 TextLayout::CaretPosition(const ShapedText& text, int index) const {
    index = std::clamp(index, 0, rows.back().end);
    // The last row that begins at or before the index, so a caret at a wrapped break stands at the
    // start of the lower row.
    const Row& row = std::ranges::upper_bound(rows, index, {}, &Row::begin)[-1];
    const Vec2 lift(0, rowMiddle * fontSize);
    if (row.begin == row.end) return row.origin + lift;
    const bool isAfter = index == row.end;
    const ShapedText::Cell& cell = text.cells[index - isAfter];
    // Before a character means its left edge when it runs right and its right edge when it runs
    // left; after it, the other way round.
    const bool isOnTheRight = isAfter != (cell.level % 2 == 1);
    return origins[index - isAfter] + Vec2(isOnTheRight ? cell.advance * fontSize : 0, 0) + lift;
}

int TextLayout::NearestCaret(const ShapedText& text, Vec2 point) const {
    const int count = rows.back().end;
    const auto standsBetweenClusters = [&](int i) {
        return i == 0 || i == count || text.cells[i].startsCluster;
    };
    auto carets = std::views::iota(0, count + 1) | std::views::filter(standsBetweenClusters);
    return std::ranges::min(carets, {}, [&](int index) {
        const Vec2 distance = glm::abs(CaretPosition(text, index) - point);
        // Height is compared first, so the nearest row wins however far away its carets are, and x
        // decides within it.
        return std::pair(distance.y, distance.x);
    });
}

}  // namespace engine
