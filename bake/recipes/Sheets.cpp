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

Json Describe(const Sprite& sprite, const Box& box, const Rect& pixels) {
    return {{"name", sprite.name},
            {"pixels", {pixels.x, pixels.y, pixels.width, pixels.height}},
            {"box", {box.x, box.y, box.width, box.height}},
            {"border", sprite.border}};
}

std::vector<Bytes> BakeSheet(const Source& source, const Cache& cache) {
    const Drawing drawing(source);
    const int margin = drawing.single ? 0 : spriteMargin;
    const size_t count = drawing.sprites.size();

    std::vector<PaintedSprite> painted(count);
    std::vector<Rect> sizes(count);
    ParallelFor(count, [&](size_t index) {
        painted[index] = Paint(drawing.sprites[index], drawing.scale, cache);
        const Picture& picture = painted[index].picture;
        sizes[index] = {0, 0, picture.Width() + 2 * margin, picture.Height() + 2 * margin};
    });

    const Packing packing = Pack(sizes);
    Picture sheet(packing.width, packing.height);
    Json sprites = Json::array();
    for (size_t index = 0; index < count; ++index) {
        const Sprite& sprite = drawing.sprites[index];
        const auto& [picture, box] = painted[index];
        const Rect& place = packing.places[index];
        const Rect pixels{place.x + margin, place.y + margin, picture.Width(), picture.Height()};
        sheet.Paste(picture, pixels.x, pixels.y, sprite.box ? margin : 0);
        sprites.push_back(Describe(sprite, box, pixels));
    }

    const Json description = {{"scale", drawing.scale},
                              {"size", {packing.width, packing.height}},
                              {"single", drawing.single},
                              {"sprites", sprites}};
    return {sheet.ToPng(), description.dump() + "\n"};
}

}  // namespace

void PlanSheet(const Kitchen& kitchen, const Source& source) {
    kitchen.AddCached(
        {&source,
         {"resources/" + source.WithExtension("png"), "resources/" + source.WithExtension("sheet")},
         Digest("sheet 1").Add(source.Stem()).Add(source.bytes),
         [&] { return BakeSheet(source, kitchen.cache); }});
}

}  // namespace bake
