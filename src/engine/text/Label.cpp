/*
 * Shows a text by way of cached stages: the shaped characters, their layout in the object's
 * rectangle, and a mesh for one pixel density. Each is built when first needed. Setters that
 * change the characters or their faces call Reshape, which drops the shaping and the layout;
 * Layout compares its frame on each call, and Draw compares the density. The number of visible
 * characters is applied only in drawing, so a reveal rebuilds nothing.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Unicode.h"
#include "engine/text/TextMesh.h"

namespace engine {
namespace {

constexpr float defaultShrink = 0.6f;

/// The window's pixels to an interface pixel, times the object's own scale in whole doublings, so that a
/// scale animation rasterises nothing. Nothing when the object is flattened.
std::optional<float> DensityOf(const DrawList& list) {
    // The root of the determinant is the mean scale of the two axes. The negated comparison also
    // turns away a NaN.
    const float scale = std::sqrt(std::abs(list.ToView().Determinant())) * pixelsPerUnit;
    if (!(scale > 1e-3f)) return {};
    // A scale of 1.3 rounds to no doubling, 1.5 to one and 3 to two, which is the most; shrinking
    // below 1 never lowers the density.
    const float doublings = std::clamp(std::round(std::log2(scale)), 0.0f, 2.0f);
    constexpr float precision = 1024;
    // Rounding to 1/1024 keeps tiny float differences from asking for a new mesh and new glyphs.
    // The lower limit keeps the density above zero.
    return std::max(1.0f, std::round(list.PixelsPerUnit() / scale * std::exp2(doublings) * precision)) /
           precision;
}

/// Moves upright text by less than a pixel, so that its baselines lie between two rows of the window's
/// pixels.
void SnapToPixelRows(DrawList& list, float density) {
    const Affine& toView = list.ToView();
    // Left alone are text that is turned, flipped or flat, and text whose glyphs were not
    // rasterised at the window's own density, as in the middle of a scale animation.
    if (toView.xAxis.y != 0 || toView.yAxis.y <= 0 || std::abs(list.PixelsPerUnit() / density - 1) > 0.005f)
        return;
    // A baseline origin at row 10.3 moves by -0.3 of a pixel, turned back into units.
    const float row = (toView.origin.y - screenRect.min.y) / toView.yAxis.y * list.PixelsPerUnit();
    list.Transform({.origin = {0, (std::round(row) - row) / list.PixelsPerUnit()}});
}

}  // namespace

ENGINE_COMPONENT(Label);

// The words of each choice stand in the order of the values of its enum.
void Label::Describe(Type<Label>& type) {
    type.Extends<Graphic>()
        .Field("text", &Label::text)
        .Field("font", &Label::font)
        .Field("fontSize", &Label::fontSize)
        .Field("minFontSize", &Label::minFontSize)
        .Field("bold", &Label::bold)
        .Field("italic", &Label::italic)
        .Choice("align", &Label::align, {"left", "center", "right"})
        .Choice("verticalAlign", &Label::verticalAlign, {"top", "middle", "bottom"})
        .Field("wrap", &Label::wrap)
        .Field("lineSpacing", &Label::lineSpacing)
        .Field("rightToLeft", &Label::rightToLeft)
        .Field("rich", &Label::rich)
        .Field("sprites", &Label::sprites)
        .Field("shadow", &Label::shadow)
        .Operation("SetText", &Label::SetText);
}

std::string Label::Escape(std::string_view name) {
    return EscapeTags(name);
}

Label::Label() = default;
Label::~Label() = default;

void Label::SetText(std::string value) {
    // Done even when the text stays the same, so setting a text always ends a partial reveal.
    ShowAllCharacters();
    if (Change(text, value)) Reshape();
}

std::string Label::VisibleText() {
    std::u32string codes;
    for (const StyledCharacter& c : std::span(Shaped().characters).first(VisibleCharacters()))
        codes += c.code;
    return Unicode::Encode(codes);
}

int Label::CharacterCount() {
    return static_cast<int>(Shaped().characters.size());
}

int Label::VisibleCharacters() {
    // The count is stored as given and limited here: over 12 characters, 50 reads as 12 and -1 as
    // 0. No count means all.
    return std::clamp(visibleCharacters.value_or(CharacterCount()), 0, CharacterCount());
}

void Label::SetVisibleCharacters(int count) {
    Change(visibleCharacters, std::optional(count));
}

void Label::ShowAllCharacters() {
    Change(visibleCharacters, {});
}

void Label::SetFont(Asset<Font> value) {
    if (Change(font, value)) Reshape();
}

float Label::MinFontSize() const {
    // A size of 24 gives 14.4 and so 15. The 0.01 keeps a product such as 20 * 0.6, which may come
    // out just above 12, from being rounded up to 13.
    return minFontSize.value_or(std::ceil(fontSize * defaultShrink - 0.01f));
}

float Label::FittedFontSize() {
    return Layout().FontSize();
}

void Label::SetBold(bool value) {
    if (Change(bold, value)) Reshape();
}

void Label::SetItalic(bool value) {
    if (Change(italic, value)) Reshape();
}

void Label::SetRightToLeft(bool value) {
    if (Change(rightToLeft, value)) Reshape();
}

Vec2 Label::CaretPosition(int index) {
    return Layout().CaretPosition(Shaped(), index);
}

int Label::CharacterAt(Vec2 point) {
    return Layout().NearestCaret(Shaped(), point);
}

Vec2 Label::Measure(float maxWidth) {
    // Only the last width asked for is remembered, so taking turns between two widths lays the
    // text out each time.
    if (!measured || measured->maxWidth != maxWidth) {
        // An endless width is passed as 0, since the rectangle must be finite. Giving `fontSize`
        // as the smallest size too keeps the text from shrinking while it is measured.
        const Rect room{Vec2(0), {std::isfinite(maxWidth) ? maxWidth : 0, 0}};
        measured = {maxWidth, glm::ceil(TextLayout(Shaped(), FrameOf(room, fontSize)).Size())};
        // Rounding up may pass the limit: a width of 99.2 becomes 100 and is cut back to a
        // `maxWidth` of 99.5.
        if (maxWidth > 0) measured->size.x = std::min(measured->size.x, maxWidth);
    }
    return measured->size;
}

void Label::Draw(DrawList& list) {
    const std::optional<float> density = DensityOf(list);
    if (text.empty() || !density) return;
    // Comes before the mesh check, because a new layout drops the mesh. It also ensures that
    // `shaped` is set below, as Reshape drops both together.
    const TextLayout& current = Layout();
    if (!list.IsVisible(current.Bounds())) return;
    if (!mesh || mesh->Density() != *density) {
        mesh = std::make_unique<TextMesh>(*shaped, current, *density, shadow.a > 0, sprites);
    }
    // Follows the choice of density, so the small shift moves the finished mesh and never causes a
    // new one.
    SnapToPixelRows(list, *density);
    mesh->Draw(list, VisibleCharacters(), GetColor(), shadow);
}

void Label::OnDisable() {
    Graphic::OnDisable();
    // Only the mesh is given up while hidden; shaping and layout stay, so showing the label again
    // is cheaper.
    mesh.reset();
}

const ShapedText& Label::Shaped() {
    if (!shaped) {
        shaped = std::make_unique<ShapedText>(
            ShapeText(ReadStyledText(text, {bold, italic, rich}), *GetFont(), rightToLeft));
    }
    return *shaped;
}

const TextLayout& Label::Layout() {
    // The frame carries the rectangle, sizes, spacing, wrapping and alignment, so a change in any
    // of them is noticed here without a setter having to tell.
    const TextFrame frame = FrameOf(Owner().LocalRect(), MinFontSize());
    if (!layout || layout->GetFrame() != frame) {
        layout = std::make_unique<TextLayout>(Shaped(), frame);
        // The mesh was built from the old layout.
        mesh.reset();
    }
    return *layout;
}

TextFrame Label::FrameOf(const Rect& rect, float smallestSize) const {
    return {rect, fontSize, smallestSize, lineSpacing, wrap, align, verticalAlign};
}

// The mesh need not be dropped here: with no layout left, the next call of Layout does it before
// Draw uses the mesh.
void Label::Reshape() {
    shaped.reset();
    layout.reset();
    Remeasure();
}

// Forgets the measured size and tells the layout around the object, which may depend on it.
void Label::Remeasure() {
    measured.reset();
    InvalidateLayout(Owner());
}

}  // namespace engine
