#include <numeric>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/Parallel.h"
#include "pictures/Packing.h"
#include "pictures/Painter.h"
#include "recipes/Recipes.h"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

/// Kept free on each side of a sprite that shares its sheet.
constexpr int spriteMargin = 2;

/// In a large sheet each large sprite has a page to itself, so that it is loaded only if it is seen.
constexpr long largeSheetPixels = 1'700'000, largeSpritePixels = 250'000;

/// A sprite drawn in a box of its own tells where in it it shows anything, so that so much of it alone is
/// painted. Clear pixels this far from what shows stay inside, since drawing a picture smaller reads them
/// too.
constexpr int contentMargin = 48;
/// Below this share of the box, what shows is worth telling.
constexpr double mostContentShare = 0.75;

/// The indexes of the sprites that share a picture.
using Page = std::vector<size_t>;

long Area(const PaintedSprite& sprite) {
    return long{sprite.picture.Width()} * sprite.picture.Height();
}

std::vector<Page> Paginate(const std::vector<PaintedSprite>& painted) {
    const bool isLarge =
        std::transform_reduce(painted.begin(), painted.end(), 0L, std::plus(), Area) > largeSheetPixels;
    std::vector<Page> pages;
    Page shared;
    for (size_t index = 0; index < painted.size(); ++index) {
        (isLarge && Area(painted[index]) > largeSpritePixels ? pages.emplace_back() : shared)
            .push_back(index);
    }
    if (!shared.empty()) pages.push_back(shared);
    return pages;
}

/// From the sprite's top left; nothing when it is not worth telling.
std::optional<Rect> ContentOf(const Sprite& sprite, const Picture& picture) {
    if (!sprite.box || sprite.border != std::array<double, 4>{}) return std::nullopt;
    const Rect visible = picture.VisibleBounds();
    const int left = std::max(visible.x - contentMargin, 0), top = std::max(visible.y - contentMargin, 0);
    const Rect content{left, top, std::min(visible.Right() + contentMargin, picture.Width()) - left,
                       std::min(visible.Bottom() + contentMargin, picture.Height()) - top};
    const double share =
        double(content.width) * content.height / (double(picture.Width()) * picture.Height());
    return share < mostContentShare ? std::optional(content) : std::nullopt;
}

Json Describe(const Sprite& sprite, const PaintedSprite& painted, size_t page, const Rect& pixels) {
    const Box& box = painted.box;
    Json description = {{"name", sprite.name},
                        {"page", page},
                        {"pixels", {pixels.x, pixels.y, pixels.width, pixels.height}},
                        {"box", {box.x, box.y, box.width, box.height}},
                        {"border", sprite.border}};
    if (const std::optional<Rect> content = ContentOf(sprite, painted.picture))
        description["content"] = {content->x, content->y, content->width, content->height};
    return description;
}

Packing PackPage(const Page& page, const std::vector<PaintedSprite>& painted, int margin) {
    std::vector<Rect> sizes;
    for (const size_t index : page) {
        const Picture& picture = painted[index].picture;
        sizes.push_back({0, 0, picture.Width() + 2 * margin, picture.Height() + 2 * margin});
    }
    return Pack(sizes);
}

std::vector<Bytes> BakeSheet(const Source& source, const Cache& cache) {
    const Drawing drawing(source);
    const int margin = drawing.single ? 0 : spriteMargin;
    std::vector<PaintedSprite> painted(drawing.sprites.size());
    ParallelFor(painted.size(),
                [&](size_t index) { painted[index] = Paint(drawing.sprites[index], drawing.scale, cache); });

    Bytes pixelFile;
    std::vector<Json> pages, sprites(painted.size());
    for (const Page& page : Paginate(painted)) {
        const Packing packing = PackPage(page, painted, margin);
        Picture packed(packing.width, packing.height);
        for (auto place = packing.places.begin(); const size_t index : page) {
            const Sprite& sprite = drawing.sprites[index];
            const Picture& picture = painted[index].picture;
            const Rect pixels{place->x + margin, place->y + margin, picture.Width(), picture.Height()};
            packed.Paste(picture, pixels.x, pixels.y, sprite.box ? margin : 0);
            sprites[index] = Describe(sprite, painted[index], pages.size(), pixels);
            ++place;
        }
        pages.push_back({{"size", {packing.width, packing.height}}, {"offset", pixelFile.size()}});
        pixelFile += packed.ToPixelFile();
    }

    const Json description = {
        {"scale", drawing.scale}, {"single", drawing.single}, {"pages", pages}, {"sprites", sprites}};
    return {pixelFile, description.dump() + "\n"};
}

}  // namespace

void PlanSheet(const Kitchen& kitchen, const Source& source) {
    kitchen.AddCached(
        {&source,
         {"resources/" + source.WithExtension("pixels"), "resources/" + source.WithExtension("sheet")},
         Digest("sheet 4").Add(source.Stem()).Add(source.bytes),
         [&] { return BakeSheet(source, kitchen.cache); }});
}

}  // namespace bake
