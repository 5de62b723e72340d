/*
 * Turns a graphic's local shapes into vertices and indices of a frame's batches. Quads and sprites
 * all go through `AddTriangles`, which moves the vertices into the view, drops a shape that the
 * clip hides, picks a batch, and copies the shape whole or cuts it triangle by triangle. Tint,
 * clip, transform and resolution are read as a shape is added, so they must be set before it.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Frame.h"
#include "engine/render/Polygon.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Relies on `AddQuad` listing the corners in order around the rectangle; the triangles share the
// diagonal from 0 to 2.
constexpr std::uint16_t quadIndices[] = {0, 1, 2, 0, 2, 3};
/// A shape may pass its clip by this much, in world units, without being cut.
constexpr float slack = 1e-3f;

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min + slack) && outer.Contains(inner.max - slack);
}

void Grow(Rect& bounds, Vec2 point) {
    bounds = {{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)},
              {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)}};
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

DrawList::DrawList(Frame& frame, const DrawState& state, Color tint, const Asset<Material>& material)
    : frame(frame), state(state), material(material) {
    SetTint(tint);
}

void DrawList::SetTint(Color color) {
    // A material's own colour replaces the given one, but the alpha is still the given one: 0.5 in
    // a group of opacity 0.5 gives 0.25.
    tint = (material ? material->GetColor().value_or(color) : color).WithAlpha(color.a * state.opacity);
}

void DrawList::ClipTo(const Rect& rect) {
    // The clip is an upright rectangle in the view and can only shrink; a turned rectangle clips
    // by the box around it.
    state.clip = state.clip.Intersection(state.toView.Bounds(rect));
}

void DrawList::Transform(const Affine& inner) {
    state.toView = state.toView * inner;
}

bool DrawList::IsVisible(const Rect& rect) const {
    return !state.clip.Intersection(state.toView.Bounds(rect)).IsEmpty();
}

float DrawList::PixelsPerUnit() const {
    // The determinant is the change in area, so a scale of 2 by 8 counts as 4; mirroring makes it
    // negative.
    return std::sqrt(std::abs(state.toView.Determinant())) * frame.PixelsPerUnit();
}

std::uint64_t DrawList::FrameNumber() const {
    return frame.Number();
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color) {
    const Vec2 stretch = glm::abs(rect.Size()) / sprite.Size();
    // Stretched by 2 and 4, a sprite has a quarter of its texels to a unit. The resolution ends at
    // 0, so one set earlier must be set again after a sprite.
    SetResolution(sprite.Resolution() / std::max(stretch.x, stretch.y));
    AddQuad(sprite.GetTexture(), rect, sprite.Uv(), color);
    SetResolution(0);
}

void DrawList::AddQuad(const Asset<Texture>& texture, const Rect& rect, const Rect& uv, Color color) {
    const DrawVertex corners[] = {{rect.min, uv.min, color},
                                  {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                                  {rect.max, uv.max, color},
                                  {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}};
    AddTriangles(texture, corners, quadIndices);

    // Only for an upright quad is the box around it the quad itself; a turned one could leave
    // corners of the view bare.
    const bool isUpright = state.toView.xAxis.y == 0 && state.toView.yAxis.x == 0;
    if (!isUpright || color.a * tint.a < 1) return;
    const Rect covered = state.toView.Bounds(rect).Intersection(state.clip);
    // Nothing was added since, so this finds the batch that the quad has just gone into.
    if (Encloses(covered, frame.View())) BatchFor(texture, covered).fillsView = true;
}

void DrawList::AddTriangles(const Asset<Texture>& texture, std::span<const DrawVertex> vertices,
                            std::span<const std::uint16_t> indices) {
    if (indices.empty()) return;
    // One buffer serves all lists and keeps its memory, so shapes must be added from one thread at
    // a time.
    static std::vector<DrawVertex> inView;
    inView.assign(vertices.begin(), vertices.end());
    const Vec2 start = state.toView * vertices.front().position;
    Rect bounds{start, start};
    for (DrawVertex& vertex : inView) Grow(bounds, vertex.position = state.toView * vertex.position);
    const Rect seen = bounds.Intersection(state.clip);
    if (seen.IsEmpty()) return;

    Batch& batch = BatchFor(texture, seen);
    frame.NoteJoins(indices);
    // The device itself cuts at the edges of the view.
    if (Encloses(state.clip, bounds.Intersection(frame.View()))) {
        // With 40 vertices already in the frame, the shape's indices 0, 1, 2 become 40, 41, 42.
        const auto first = static_cast<std::uint32_t>(frame.Vertices().size());
        for (const DrawVertex* last = nullptr; const DrawVertex& vertex : inView) {
            // A run of one colour is converted once; its first vertex has already set the batch's
            // flags.
            if (last && last->color == vertex.color) {
                frame.Vertices().push_back({vertex.position, vertex.uv, frame.Vertices().back().color});
            } else {
                AddVertex(batch, vertex);
            }
            last = &vertex;
        }
        const auto added = batch.indices.insert(batch.indices.end(), indices.begin(), indices.end());
        std::for_each(added, batch.indices.end(), [first](std::uint32_t& index) { index += first; });
        return;
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        AddClipped(batch, inView[indices[i]], inView[indices[i + 1]], inView[indices[i + 2]]);
    }
}

Batch& DrawList::BatchFor(const Asset<Texture>& texture, const Rect& bounds) {
    static const Asset<Material> none;
    // A material with the default shader shares batches with no material at all: its colour and
    // its adding of light are already in the vertices.
    const bool hasShader = material && &material->GetShader() != &Shader::Default();
    Batch& batch = frame.BatchFor(texture, hasShader ? material : none, bounds);
    if (resolution > 0) {
        const float scale = PixelsPerUnit() / resolution;
        batch.leastScale = std::min(batch.leastScale, scale);
        batch.mostScale = std::max(batch.mostScale, scale);
    }
    return batch;
}

void DrawList::AddVertex(Batch& batch, const DrawVertex& inView) {
    const Color color = inView.color * tint;
    // With premultiplied colours, what hides nothing is added.
    const bool isAdded = material && material->IsAdditive();
    // White at half opacity becomes 128, 128, 128 with alpha 128, or with alpha 0 when it is
    // added.
    const std::uint8_t alpha = isAdded ? 0 : ToByte(color.a);
    batch.mayCoverLight |= batch.addsLight && !isAdded;
    batch.addsLight |= isAdded;
    batch.isSolid &= alpha == 255;
    batch.isTinted |= alpha != 255 || color != Color{};
    frame.Vertices().push_back(
        {inView.position,
         inView.uv,
         {ToByte(color.r * color.a), ToByte(color.g * color.a), ToByte(color.b * color.a), alpha}});
}

void DrawList::AddClipped(Batch& batch, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    Rect bounds{a.position, a.position};
    Grow(bounds, b.position);
    Grow(bounds, c.position);
    if (bounds.Intersection(state.clip).IsEmpty()) return;
    Polygon polygon(a, b, c);
    if (!Encloses(state.clip, bounds)) polygon.Keep(state.clip);

    const auto first = static_cast<std::uint32_t>(frame.Vertices().size());
    for (const DrawVertex& corner : polygon.Corners()) AddVertex(batch, corner);
    // A triangle cut by a rectangle stays convex, so a fan from its first corner fills it: five
    // corners give 0 1 2, 0 2 3 and 0 3 4, and fewer than three give nothing.
    for (std::uint32_t i = 2; i < polygon.Corners().size(); ++i) {
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
    }
}

}  // namespace engine
