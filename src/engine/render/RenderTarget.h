#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class Frame;

/// A texture that a camera draws into. It is clear at first.
class RenderTarget final : public Texture, public std::enable_shared_from_this<RenderTarget> {
public:
    RenderTarget(int width, int height);
    ~RenderTarget() override;

    static Asset<RenderTarget> Create(int width, int height);
    /// Of the size that the interface has in the window.
    static Asset<RenderTarget> OfScreenSize();

    Asset<Texture> AsTexture() { return shared_from_this(); }
    Picture ReadPixels() override;

    /// Replaces its content. The painting waits until the target is drawn or read.
    void Show(std::unique_ptr<Frame> frame, Color background);
    void Upload() override;

private:
    std::unique_ptr<Frame> waiting;
    Color backdrop{0, 0, 0, 0};
};

}  // namespace engine
