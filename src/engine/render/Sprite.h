#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// A named part of a texture, with a size in interface pixels.
class Sprite {
public:
    /// `content` is the part of `pixels` that shows anything; all of them by default.
    Sprite(std::string name, Asset<Texture> texture, PixelRect pixels, Rect box, Edges border = {},
           std::optional<PixelRect> content = {});

    /// "Texture/Icons/home" is the sprite "home" of a sheet, "Texture/Logo" a sheet that is a single sprite.
    static Asset<Sprite> Load(std::string_view path);
    /// The same, but empty when there is no such sprite.
    static Asset<Sprite> Find(std::string_view path);
    /// What a sprite that is missing or damaged is drawn as: nothing, under the name that it would have had.
    static Asset<Sprite> StandIn(std::string_view path);
    /// The sprites of a sheet, in its order.
    static std::vector<Asset<Sprite>> LoadAll(std::string_view sheetPath);
    /// The whole texture, one interface pixel to each of its own.
    static Asset<Sprite> FromTexture(Asset<Texture> texture, std::string name = {});
    static Asset<Sprite> FromPicture(Picture picture, std::string name = {});

    const std::string& Name() const { return name; }
    Vec2 Size() const { return box.Size(); }
    /// The sides of a nine-slice, which do not stretch.
    const Edges& Border() const { return border; }
    /// Where it was drawn in its sheet, with the drawing's (x, y) at (x, -y).
    const Rect& Box() const { return box; }
    const Asset<Texture>& GetTexture() const { return texture; }
    /// The texture coordinates of its bottom left (`min`) and top right (`max`) corners.
    const Rect& Uv() const { return uv; }
    /// The same of the part of it that shows anything, when that is much less than all of it: a picture
    /// drawn in a large frame. Beyond it, what would be painted is clear.
    const std::optional<Rect>& ContentUv() const { return contentUv; }
    /// The texture's pixels to one interface pixel.
    float Resolution() const { return static_cast<float>(pixels.width) / box.Size().x; }
    /// At full resolution.
    Picture ReadPixels() const;

private:
    std::string name;
    Asset<Texture> texture;
    PixelRect pixels;
    Rect box, uv;
    std::optional<Rect> contentUv;
    Edges border;
};

}  // namespace engine
