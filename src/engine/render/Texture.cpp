/*
 * Creates `MemoryTexture` objects and holds the default behaviour of updates. Updating from a
 * picture passes on to the overload for an area, which throws unless a kind of texture overrides
 * it.
 */
#include "engine/render/Texture.h"

#include "engine/core/Fault.h"
#include "engine/render/MemoryTexture.h"

namespace engine {

Asset<Texture> Texture::FromPicture(Picture picture) {
    const Asset<Texture> texture =
        std::make_shared<MemoryTexture>(picture.Width(), picture.Height(), GpuImage::Format::Rgba);
    texture->Update(picture);
    return texture;
}

Asset<Texture> Texture::Coverage(int width, int height) {
    return std::make_shared<MemoryTexture>(width, height, GpuImage::Format::Coverage);
}

void Texture::Update(PixelRect /*area*/, const std::uint8_t* /*pixels*/, int /*stride*/) {
    throw Fault("This texture cannot be updated");
}

void Texture::Update(const Picture& picture, int x, int y) {
    // The stride is in bytes: a picture 10 pixels wide has 40 to a row.
    Update({x, y, picture.Width(), picture.Height()}, picture.Data(), 4 * picture.Width());
}

}  // namespace engine
