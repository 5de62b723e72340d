/*
 * Turns vector sprites into pixels by wrapping their markup in a generated SVG, converting it with
 * rsvg-convert and keeping the PNG in the cache. A sprite with a box of its own is rendered in
 * exactly that box. For one without, Reach first narrows the canvas, Paint renders that window,
 * and the result is cut down to the pixels that show, with the returned box cut to match.
 */
#include "pictures/Painter.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/Process.h"

namespace bake {
namespace {

/// A small sprite on a large canvas is first found in a rough sketch, which is much cheaper than the canvas.
constexpr int largeCanvas = 500 * 500;
constexpr int sketchReduction = 4;
constexpr int sketchMargin = 4;

/// The inner <svg> keeps percentages relative to the file's own viewBox.
Picture Render(const Sprite& sprite, const Box& window, double scale, const Cache& cache) {
    const Box& view = sprite.viewBox;
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg"{0} width="{1}" height="{2}" viewBox="{3} {4} {5} {6}" )"
        R"(preserveAspectRatio="none"><svg x="{7}" y="{8}" width="{9}" height="{10}" )"
        R"(viewBox="{7} {8} {9} {10}" overflow="visible">{11}</svg></svg>)",
        sprite.rootAttributes, std::max(1L, std::lround(window.width * scale)),
        std::max(1L, std::lround(window.height * scale)), window.x, window.y, window.width, window.height,
        view.x, view.y, view.width, view.height, sprite.markup);
    return Picture::FromPng(cache.Fetch(Digest("render 1").Add(svg), [&] {
        const Scratch scratch;
        Run({"rsvg-convert", "--output", scratch.Path("sprite.png"), scratch.Write("sprite.svg", svg)});
        return scratch.Read("sprite.png");
    }));
}

// The inverse of the scaling in Render: at scale 2 with the origin at x 10, pixels from 6 with a
// width of 8 become units from 13 with a width of 4.
Box ToUnits(const Rect& pixels, const Box& origin, double scale) {
    return {origin.x + pixels.x / scale, origin.y + pixels.y / scale, pixels.width / scale,
            pixels.height / scale};
}

/// The pixels of the canvas that the sprite may touch.
Rect Reach(const Sprite& sprite, double scale, const Cache& cache) {
    const Rect canvas{0, 0, static_cast<int>(std::ceil(sprite.viewBox.width * scale)),
                      static_cast<int>(std::ceil(sprite.viewBox.height * scale))};
    if (long{canvas.width} * canvas.height < largeCanvas) return canvas;

    const double sketchScale = scale / sketchReduction;
    // The division rounds down, and the extra pixel covers the rest: a canvas 1003 wide gives 251
    // sketch pixels, which stand for 1004.
    const Rect sketch{0, 0, canvas.width / sketchReduction + 1, canvas.height / sketchReduction + 1};
    const Rect seen =
        Render(sprite, ToUnits(sketch, sprite.viewBox, sketchScale), sketchScale, cache).VisibleBounds();
    // An empty sketch proves little, as faint or thin shapes can vanish at a quarter of the scale,
    // so the full canvas is searched.
    if (seen.Empty()) return canvas;

    const int left = std::max(0, (seen.x - sketchMargin) * sketchReduction);
    const int top = std::max(0, (seen.y - sketchMargin) * sketchReduction);
    const int right = std::min(canvas.width, (seen.Right() + sketchMargin) * sketchReduction);
    const int bottom = std::min(canvas.height, (seen.Bottom() + sketchMargin) * sketchReduction);
    return {left, top, right - left, bottom - top};
}

}  // namespace

PaintedSprite Paint(const Sprite& sprite, double scale, const Cache& cache) {
    if (sprite.box) return {Render(sprite, *sprite.box, scale, cache), *sprite.box};

    const Box window = ToUnits(Reach(sprite, scale, cache), sprite.viewBox, scale);
    const Picture picture = Render(sprite, window, scale, cache);
    Rect visible = picture.VisibleBounds();
    // Render makes at least one pixel, so this rectangle lies inside the picture even when nothing
    // shows.
    if (visible.Empty()) visible = {0, 0, 1, 1};
    return {picture.Cut(visible), ToUnits(visible, window, scale)};
}

}  // namespace bake
