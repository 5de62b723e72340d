#pragma once

#include <vector>

#include "engine/text/Alignment.h"
#include "engine/text/ShapedText.h"

namespace engine {

/// The room that a text is set in. A side without length sets no limit.
struct TextFrame {
    Rect rect;
    float fontSize = 0, minFontSize = 0;
    float lineSpacing = 1;
    bool wrap = true;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;

    bool operator==(const TextFrame&) const = default;
};

/// A shaped text broken into rows and placed in a frame, at the largest size that fits.
class TextLayout {
public:
    /// The height of a row, in ems.
    static constexpr float rowHeight = 1.25f;
    /// From the baseline up to the middle of the row, in ems.
    static constexpr float rowMiddle = 0.35f;

    TextLayout(const ShapedText& text, const TextFrame& frame);

    const TextFrame& GetFrame() const { return frame; }
    float FontSize() const { return fontSize; }
    /// The widest row, and the height of all.
    Vec2 Size() const;
    /// Holds all the ink, with room to spare.
    Rect Bounds() const;
    int RowCount() const { return static_cast<int>(rows.size()); }
    /// The left edge of a character, on its baseline.
    Vec2 Origin(int character) const { return origins[character]; }

    /// The middle of a caret that stands before the character, or after the last.
    Vec2 CaretPosition(const ShapedText& text, int index) const;
    /// The index of the caret that is nearest to the point.
    int NearestCaret(const ShapedText& text, Vec2 point) const;

private:
    struct Row {
        /// Spaces hang from `inkEnd` to `end`, outside the width.
        int begin = 0, inkEnd = 0, end = 0;
        std::uint8_t level = 0;
        float width = 0;
        Vec2 origin{0};
    };

    void ChooseSize(const ShapedText& text);
    /// Answers whether the text then fits with every word whole.
    bool BreakAt(const ShapedText& text, float size);
    bool BreakParagraph(const ShapedText& text, const ShapedText::Paragraph& paragraph, float limit);
    void AddRow(const ShapedText& text, int begin, int end, std::uint8_t level);
    void PlaceRows(const ShapedText& text);
    void PlaceCharacters(const ShapedText& text, const Row& row);
    float Pitch() const { return fontSize * rowHeight * frame.lineSpacing; }

    TextFrame frame;
    float fontSize = 0;
    std::vector<Row> rows;
    std::vector<Vec2> origins;
};

}  // namespace engine
