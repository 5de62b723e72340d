#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

class Skeleton;
struct Skin;

/// A layer of a figure: a sprite that appears where it was drawn, and moves with a chain of bones.
class SpriteMesh final : public Graphic {
public:
    static void Describe(Type<SpriteMesh>& type);

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value);
    /// The upright rectangle around it as it is posed now, in the world.
    Rect WorldBounds();

    void Draw(DrawList& list) override;

private:
    void Bind();
    std::span<const DrawVertex> Deform(std::uint64_t frameNumber) const;

    Asset<Sprite> sprite;
    std::vector<Ref<Object>> bones;
    float blend = 40;

    Ref<Skeleton> skeleton;
    int ownJoint = 0;
    std::vector<int> joints;
    Asset<Skin> skin;
};

}  // namespace engine
