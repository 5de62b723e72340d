#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace quenby {

/// Hands a picture of the interface to the host's share sheet: upright when its object is named "Pic", and
/// otherwise turned a quarter counter-clockwise.
class ShareManager final : public engine::Component {
public:
    static void Describe(engine::Type<ShareManager>& type);

    /// Takes the place of a share that is under way.
    void SetShareDesign(engine::Ref<engine::Image> image);
    void ShareTo();

private:
    engine::Routine ShareDesign();

    engine::Picture textureShare;
    engine::Ref<engine::Image> uiImgShare;
};

}  // namespace quenby
