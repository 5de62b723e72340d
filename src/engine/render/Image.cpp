/*
 * Turns a sprite, or plain colour, into geometry for the draw list. `Draw` first fits the
 * rectangle and the texture coordinates to the mode, then limits what shows by the fill, and last
 * picks a sliced, rounded or sector shape, or a plain quad. A horizontal or vertical fill is a
 * clip set before the geometry is added, while a radial one cuts triangles out of the finished
 * shape.
 */
#include "engine/render/Image.h"

#include <algorithm>

#include "engine/render/Shape.h"

namespace engine {
namespace {

// Scales about the centre: a span from 0 to 100 with factor 0.5 becomes 25 to 75.
Rect Scaled(const Rect& rect, Vec2 factor) {
    const Vec2 half = rect.Size() * factor / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

Edges Scaled(const Edges& edges, Vec2 factor) {
    return {edges.left * factor.x, edges.top * factor.y, edges.right * factor.x, edges.bottom * factor.y};
}

}  // namespace

ENGINE_COMPONENT(Image);

void Image::Describe(Type<Image>& type) {
    type.Extends<Graphic>()
        .Field("sprite", &Image::sprite)
        .Choice("mode", &Image::mode, {"automatic", "stretch", "fit", "cover", "sliced"})
        .Choice("fillMethod", &Image::fillMethod, {"horizontal", "vertical", "radial"})
        .Field("fill", &Image::fill)
        .Field("borderScale", &Image::borderScale)
        .Field("cornerRadius", &Image::cornerRadius)
        .Operation("SetSprite", &Image::SetSprite)
        .Operation("SetFill", &Image::SetFill)
        .Operation("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetSprite(Asset<Sprite> value) {
    Change(sprite, value);
}

void Image::SetTexture(Asset<Texture> texture) {
    SetSprite(texture ? Sprite::FromTexture(std::move(texture)) : nullptr);
}

void Image::SetFill(float amount) {
    Change(fill, std::clamp(amount, 0.0f, 1.0f));
}

void Image::SetNativeSize() {
    if (sprite) Owner().SetSize(sprite->Size());
}

// A sprite without a border is not sliced even in `Sliced` mode; it is then stretched.
bool Image::IsSliced() const {
    return sprite && (mode == Mode::Sliced || mode == Mode::Automatic) && sprite->Border() != Edges{};
}

void Image::KeepProportions(Rect& rect, Rect& uv) const {
    // Needs a sprite. One of 100 by 50 in a rectangle of 200 by 200 has a stretch of (2, 4). `Fit`
    // scales the rectangle by (1, 0.5) to 200 by 100; `Cover` scales `uv` by (0.5, 1), which shows
    // the middle half of the width.
    const Vec2 stretch = rect.Size() / sprite->Size();
    if (mode == Mode::Fit) rect = Scaled(rect, std::min(stretch.x, stretch.y) / stretch);
    if (mode == Mode::Cover) uv = Scaled(uv, stretch / std::max(stretch.x, stretch.y));
}

void Image::CutToContent(Rect& rect, Rect& uv) const {
    const std::optional<Rect>& content = sprite->ContentUv();
    if (!content || GetMaterial()) return;
    // The content's corners as shares of the way from the corners of `uv`, which may run either way.
    const Vec2 from = (content->min - uv.min) / uv.Size(), to = (content->max - uv.min) / uv.Size();
    // `Cover` may already have narrowed `uv`, so the content can reach past it and is held to 0 to
    // 1. Content wholly outside leaves an empty rectangle, which `Draw` skips.
    const Vec2 low = glm::clamp(glm::min(from, to), 0.0f, 1.0f);
    const Vec2 high = glm::clamp(glm::max(from, to), 0.0f, 1.0f);
    rect = {rect.min + rect.Size() * low, rect.min + rect.Size() * high};
    uv = {uv.min + uv.Size() * low, uv.min + uv.Size() * high};
}

/// Answers the scale at which the corners are drawn.
float Image::Slice(Shape& shape, const Rect& rect) const {
    const Edges& border = sprite->Border();
    // The lower bound avoids a division by zero where there is no border along an axis. Borders
    // that take 40 in a rectangle 20 wide give 0.5, so opposite corners meet instead of crossing.
    const Vec2 room = rect.Size() / glm::max(border.Sum(), 1e-3f);
    const float scale = std::min({borderScale, room.x, room.y});
    shape.MakeSliced(rect, sprite->Uv(), Scaled(border, Vec2(scale)), Scaled(border, 1.0f / sprite->Size()));
    return scale;
}

void Image::Draw(DrawList& list) {
    Rect rect = Owner().LocalRect();
    if (fill <= 0 || rect.IsEmpty() || !list.IsVisible(rect)) return;
    static const Asset<Texture> none;
    const Asset<Texture>& texture = sprite ? sprite->GetTexture() : none;
    Rect uv;
    if (sprite) {
        KeepProportions(rect, uv = sprite->Uv());
        const Vec2 texelsPerUnit = glm::abs(uv.Size()) * texture->Size() / rect.Size();
        list.SetResolution(std::min(texelsPerUnit.x, texelsPerUnit.y));
    }

    const bool isSector = fill < 1 && fillMethod == FillMethod::Radial;
    if (fill < 1 && !isSector) {
        // Measured on the rectangle as fitted, not on the object's: a fill of 0.25 on a picture
        // fitted to a width of 200 shows its left 50.
        const Vec2 shown = fillMethod == FillMethod::Horizontal ? Vec2(fill, 1) : Vec2(1, fill);
        list.ClipTo({rect.min, rect.min + rect.Size() * shown});
    }

    // One shape serves all images, so what it holds counts only within this call.
    static Shape shape;
    if (IsSliced()) {
        // Replaces the resolution set above, which was for a stretched sprite: corners drawn at
        // half size hold twice as many texels per unit.
        list.SetResolution(sprite->Resolution() / Slice(shape, rect));
    } else if (cornerRadius > 0) {
        shape.MakeRounded(rect, uv, cornerRadius, 1 / list.PixelsPerUnit());
    } else if (isSector) {
        // A sector needs triangles to cut, so the plain rectangle is made as a sliced shape with
        // no borders.
        shape.MakeSliced(rect, uv, {}, {});
    } else {
        // Trimmed only for a plain quad, and after the clip was set: trimming earlier would
        // measure the fill on the content instead of the whole picture.
        if (sprite) CutToContent(rect, uv);
        return rect.IsEmpty() ? void() : list.AddQuad(texture, rect, uv);
    }
    if (isSector) shape.KeepSector(rect.Center(), fill);
    list.AddTriangles(texture, shape.vertices, shape.indices);
}

}  // namespace engine
