/*
 * Reads a baked sheet from two resources that share a path: a JSON index ending in ".sheet" and a
 * picture ending in ".pixels". The constructor fills the pages before the sprites, so that each
 * sprite's page number can be checked, and turns an exception from the index into a `Fault` that
 * names the sheet. No pixels are read at this point. `PageOf` makes a page's texture on demand and
 * keeps only a weak pointer to it, while the texture itself holds the sheet.
 */
#include "engine/render/Sheet.h"

#include <array>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/render/SheetPage.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// No page is baked larger, and so a count of a page's bytes always fits an `int`.
constexpr int largestPageSide = 8192;

/// The baker writes only whole numbers that fit; JSON allows any.
template <class T = int>
T Whole(const Json& number) {
    // Each kind is compared in its own widest type before it is narrowed: 3000000000 fails for an
    // `int` but passes for a 64-bit type. 2.0 fails too, since it is stored as a floating-point
    // number.
    const bool fits = number.is_number_unsigned()  ? std::in_range<T>(number.get<std::uint64_t>())
                      : number.is_number_integer() ? std::in_range<T>(number.get<std::int64_t>())
                                                   : false;
    if (!fits) throw Fault(fmt::format("{} is not a whole number in range", number.dump()));
    return number.get<T>();
}

template <std::size_t count>
std::array<int, count> Wholes(const Json& numbers) {
    std::array<int, count> wholes;
    // `at` throws when the array is too short. Numbers beyond `count` are ignored.
    for (std::size_t i = 0; i < count; ++i) wholes[i] = Whole(numbers.at(i));
    return wholes;
}

/// Given from the sprite's top left.
PixelRect ContentOf(const Json& sprite, const PixelRect& pixels) {
    if (!sprite.contains("content")) return pixels;
    const auto [x, y, width, height] = Wholes<4>(sprite.at("content"));
    // Subtracting keeps `x + width` from overflowing. In a sprite 100 wide with x = 30, a width of
    // 70 passes and 71 fails.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > pixels.width - x || height > pixels.height - y)
        throw Fault(
            fmt::format("the content of the sprite \"{}\" is not inside it", sprite.at("name").dump()));
    return {pixels.x + x, pixels.y + y, width, height};
}

Sheet::Entry ReadEntry(const Json& sprite) {
    const auto pixels = Wholes<4>(sprite.at("pixels"));
    const auto [x, y, width, height] = sprite.at("box").get<std::array<float, 4>>();
    const auto border = sprite.at("border").get<std::array<float, 4>>();
    const PixelRect area{pixels[0], pixels[1], pixels[2], pixels[3]};
    // The index has y running down and the box has it running up: x 10, y 20, width 30, height 40
    // become (10, -60) to (40, -20).
    return {sprite.at("name").get<std::string>(),
            Whole(sprite.at("page")),
            area,
            {{x, -y - height}, {x + width, -y}},
            {border[0], border[1], border[2], border[3]},
            ContentOf(sprite, area)};
}

}  // namespace

Sheet::Sheet(std::string_view path) {
    const auto picture = Resources::Find(fmt::format("{}.pixels", path));
    if (!picture) throw Fault(fmt::format("{}.pixels: the sheet's picture is missing", path));
    const auto index = Resources::Find(fmt::format("{}.sheet", path));
    try {
        // Both `value()` calls stand inside the `try`, so an index that is missing or cannot be
        // read ends in the same `Fault` as a malformed one.
        ReadIndex(ReadFile(index.value()).value(), *picture);
    } catch (const std::exception& error) {
        throw Fault(fmt::format("{}.sheet: not a readable sheet ({})", path, error.what()));
    }
}

Asset<Sheet> Sheet::Find(std::string_view path) {
    return SharedAsset<Sheet>(path, [path] {
        // Only a missing index means that there is no sheet. An index without its picture makes
        // the constructor throw.
        return Resources::Find(fmt::format("{}.sheet", path)) ? std::make_shared<Sheet>(path) : nullptr;
    });
}

void Sheet::ReadIndex(const std::string& text, const std::filesystem::path& pixelFile) {
    const auto index = Json::parse(text);
    scale = index.at("scale");
    isSingle = index.at("single");
    for (const auto& page : index.at("pages")) {
        const auto [width, height] = Wholes<2>(page.at("size"));
        if (width <= 0 || height <= 0) throw Fault("a page is empty");
        if (width > largestPageSide || height > largestPageSide) throw Fault("a page is too large");
        pages.push_back({{pixelFile, Whole<std::streamoff>(page.at("offset")), {width, height}}});
    }
    for (const auto& sprite : index.at("sprites")) {
        const int page = entries.emplace_back(ReadEntry(sprite)).page;
        if (page < 0 || page >= std::ssize(pages)) throw Fault("a sprite has no page");
    }
    // `SheetPage` divides by the scale, and `Sprite` takes the first entry of a single sheet
    // without looking whether there is one.
    if (scale <= 0 || (isSingle && entries.empty())) throw Fault("it is empty");
}

Asset<Texture> Sheet::PageOf(const Entry& entry) {
    // `entry` must come from this sheet, since its page number is not checked again.
    Page& page = pages[entry.page];
    Asset<Texture> texture = page.texture.lock();
    // The local pointer keeps a new texture alive until it is returned. `shared_from_this` needs
    // the sheet to be owned by a shared pointer already.
    if (!texture) page.texture = texture = std::make_shared<SheetPage>(shared_from_this(), page.source);
    return texture;
}

}  // namespace engine
