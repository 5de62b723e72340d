#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Graphic.h"
#include "engine/text/Alignment.h"
#include "engine/text/Font.h"
#include "engine/ui/Measurable.h"

namespace engine {

struct ShapedText;
struct TextFrame;
class TextLayout;
class TextMesh;

/// Text in its object's rectangle: wrapped, aligned, and shrunk when it would not fit. See docs/text.md.
/// Characters are counted in reading order; a tag is none, and an inline sprite or a line break is one.
class Label final : public Graphic, public Measurable {
public:
    static void Describe(Type<Label>& type);
    /// Makes a name literal in a rich label. It keeps its length, and may still be cut, shaped or reversed.
    static std::string Escape(std::string_view name);

    Label();
    ~Label() override;

    const std::string& Text() const { return text; }
    /// Also ends a reveal: all of the text is visible.
    void SetText(std::string value);
    /// The visible characters in reading order, without tags.
    std::string VisibleText();

    int CharacterCount();
    int VisibleCharacters();
    /// Shows only the first characters, each where it stands in the whole text.
    void SetVisibleCharacters(int count);
    void ShowAllCharacters();

    /// Never empty.
    Asset<Font> GetFont() const { return font ? font : Font::Default(); }
    void SetFont(Asset<Font> value);
    float FontSize() const { return fontSize; }
    /// 60% of the font size unless it is set.
    float MinFontSize() const;
    /// The size after shrinking.
    float FittedFontSize();
    void SetBold(bool value);
    void SetItalic(bool value);
    Align GetAlign() const { return align; }
    void SetAlign(Align value) { Change(align, value); }
    VerticalAlign GetVerticalAlign() const { return verticalAlign; }
    void SetVerticalAlign(VerticalAlign value) { Change(verticalAlign, value); }
    /// For text that was shaped into display order and then reversed. Other Arabic text needs no flag.
    bool IsRightToLeft() const { return rightToLeft; }
    void SetRightToLeft(bool value);
    /// Whether tags are read.
    bool IsRich() const { return rich; }

    /// In the object's own space: the middle of a caret before that character, or after the last.
    Vec2 CaretPosition(int index);
    /// The index of the caret nearest to a point in the object's own space.
    int CharacterAt(Vec2 point);

    Vec2 Measure(float maxWidth) override;
    void Draw(DrawList& list) override;
    void OnDisable() override;

private:
    struct Measured {
        float maxWidth = 0;
        Vec2 size{0};
    };

    const ShapedText& Shaped();
    const TextLayout& Layout();
    TextFrame FrameOf(const Rect& rect, float smallestSize) const;
    void Reshape();
    void Remeasure();

    std::string text;
    Asset<Font> font;
    float fontSize = 40;
    std::optional<float> minFontSize;
    bool bold = false, italic = false;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1;
    bool rightToLeft = false;
    bool rich = false;
    std::string sprites;
    Color shadow{0, 0, 0, 0};
    std::optional<int> visibleCharacters;

    // Each is made from the one before when it is first needed, and dropped when that changes.
    std::unique_ptr<ShapedText> shaped;
    std::unique_ptr<TextLayout> layout;
    std::unique_ptr<TextMesh> mesh;
    std::optional<Measured> measured;
};

}  // namespace engine
