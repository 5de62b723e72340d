/*
 * Makes sprites from sheet entries, textures and pictures, and works out their texture
 * coordinates. `Find` looks a path up in the sheets and shares the result, and `Load` turns an
 * empty answer into a `Fault`. `LoadAll` shares its sprites under "sheet/name", the same form of
 * path that `Find` takes.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/render/Sheet.h"

namespace engine {
namespace {

Asset<Sprite> FromEntry(const Asset<Sheet>& sheet, const Sheet::Entry& entry) {
    return std::make_shared<Sprite>(entry.name, sheet->PageOf(entry), entry.pixels, entry.box, entry.border,
                                    entry.content);
}

/// From its bottom left to its top right.
Rect UvOf(const PixelRect& pixels, Vec2 textureSize) {
    // Rows count from the top, so the bottom has the larger v: pixels at (10, 20), 30 by 40, in a
    // texture of 100 by 100 give (0.1, 0.6) to (0.4, 0.2).
    return {Vec2(pixels.x, pixels.y + pixels.height) / textureSize,
            Vec2(pixels.x + pixels.width, pixels.y) / textureSize};
}

Asset<Sprite> FindInSheets(std::string_view path) {
    // The whole path is tried first as a single sheet. A sheet of several sprites does not answer
    // to its own path, and the search goes on in the sheet before the last slash.
    if (const Asset<Sheet> own = Sheet::Find(path); own && own->IsSingle()) {
        return FromEntry(own, own->Entries().front());
    }
    const std::size_t slash = path.rfind('/');
    const Asset<Sheet> sheet = slash == path.npos ? nullptr : Sheet::Find(path.substr(0, slash));
    if (!sheet) return nullptr;
    const auto found = std::ranges::find(sheet->Entries(), path.substr(slash + 1), &Sheet::Entry::name);
    return found == sheet->Entries().end() ? nullptr : FromEntry(sheet, *found);
}

}  // namespace

Sprite::Sprite(std::string name, Asset<Texture> texture, PixelRect pixels, Rect box, Edges border,
               std::optional<PixelRect> content)
    : name(std::move(name)), texture(std::move(texture)), pixels(pixels), box(box), border(border) {
    // `this->` is needed: the parameter of the same name has been moved from.
    const Vec2 size = this->texture->Size();
    uv = UvOf(pixels, size);
    if (content && *content != pixels) contentUv = UvOf(*content, size);
}

Asset<Sprite> Sprite::Find(std::string_view path) {
    return SharedAsset<Sprite>(path, [path] { return FindInSheets(path); });
}

Asset<Sprite> Sprite::Load(std::string_view path) {
    Asset<Sprite> sprite = Find(path);
    if (!sprite) throw Fault(fmt::format("There is no sprite \"{}\"", path));
    return sprite;
}

Asset<Sprite> Sprite::StandIn(std::string_view path) {
    // Without a slash `npos + 1` wraps to 0, and the whole path is the name.
    return FromPicture(Picture(1, 1), std::string(path.substr(path.rfind('/') + 1)));
}

std::vector<Asset<Sprite>> Sprite::LoadAll(std::string_view sheetPath) {
    const Asset<Sheet> sheet = Sheet::Find(sheetPath);
    if (!sheet) throw Fault(fmt::format("There is no sheet \"{}\"", sheetPath));
    // This sprite is known by the sheet's path alone, without an entry name.
    if (sheet->IsSingle()) return {Load(sheetPath)};
    std::vector<Asset<Sprite>> sprites;
    for (const Sheet::Entry& entry : sheet->Entries()) {
        sprites.push_back(SharedAsset<Sprite>(fmt::format("{}/{}", sheetPath, entry.name),
                                              [&] { return FromEntry(sheet, entry); }));
    }
    return sprites;
}

Asset<Sprite> Sprite::FromTexture(Asset<Texture> texture, std::string name) {
    if (!texture) throw Fault("A sprite needs a texture");
    const PixelRect pixels{0, 0, texture->Width(), texture->Height()};
    // The top left is at the origin: a texture of 64 by 32 spans (0, -32) to (64, 0).
    const Rect box{{0, -pixels.height}, {pixels.width, 0}};
    return std::make_shared<Sprite>(std::move(name), std::move(texture), pixels, box);
}

Asset<Sprite> Sprite::FromPicture(Picture picture, std::string name) {
    return FromTexture(Texture::FromPicture(std::move(picture)), std::move(name));
}

Picture Sprite::ReadPixels() const {
    // The whole texture is read before it is cropped, so a small sprite costs as much as its page.
    return texture->ReadPixels().Cropped(pixels);
}

}  // namespace engine
