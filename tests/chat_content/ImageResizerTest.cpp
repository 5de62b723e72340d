/*
 * Fits pictures of several shapes into a parent of 1000 by 500.
 */
#include "chat_content/views/ImageResizer.h"
#include "support/SceneTest.h"

namespace {

using namespace engine;
using PhotoFit = tests::SceneTest;

TEST_F(PhotoFit, KeepsProportionsInsideTheParent) {
    LoadScreen(
        R"(<object name="Frame" size="1000 500"><object name="Photo" size="9 9"><Image/></object></object>)");
    Image& image = *FindComponent<Image>("Photo");
    // An image without a texture gets size zero.
    EXPECT_EQ(quenby::ImageResizer::SizeToParent(image, 0), Vec2(0));

    // Unturned, 10 by 20 is bound by the height: 500 / 20 = 25 gives 250 by 500, and padding 0.5
    // halves both. Turned by 270 degrees, its long side lies along the width, so the scale is 1000
    // / 20 = 50.
    const struct {
        int width, height;
        float rotation, padding;
        Vec2 fitted;
    } cases[] = {{40, 10, 0, 0, {1000, 250}},
                 {10, 20, 0, 0, {250, 500}},
                 {10, 20, 0, 0.5f, {125, 250}},
                 {10, 20, 270, 0, {500, 1000}}};
    for (const auto& photo : cases) {
        image.SetTexture(Texture::FromPicture(Picture(photo.width, photo.height)));
        image.Owner().SetRotation(photo.rotation);
        EXPECT_EQ(quenby::ImageResizer::SizeToParent(image, photo.padding), photo.fitted);
    }
}

}  // namespace
