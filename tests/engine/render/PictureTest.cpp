/*
 * Checks on tiny pictures that pixels keep their place and colour when encoded, cropped, turned
 * and shrunk, and that damaged or empty data throws a `Fault`.
 */
#include <gtest/gtest.h>

#include "engine/core/Fault.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

constexpr Color red{1, 0, 0}, clearGreen{0, 1, 0, 0};

TEST(PictureTest, SurvivesEncodingCroppingAndTurning) {
    Picture picture(3, 2, clearGreen);
    picture.Set(2, 0, red);
    const std::string png = picture.EncodePng();
    const Picture read = Picture::Decode(png, "read");
    EXPECT_EQ(read.At(0, 0), clearGreen);
    // The rectangle is first cut to the picture, so its top at y = -1 becomes row 0, where the red
    // pixel is.
    EXPECT_EQ(read.Cropped({2, -1, 5, 2}).At(0, 0), red);
    EXPECT_EQ(read.Turned(1).At(0, 0), red);
    EXPECT_EQ(read.Turned(-1).At(1, 2), red);
    EXPECT_THROW(Picture::Decode(png.substr(0, png.size() / 2), "cut"), Fault);
    EXPECT_THROW(Picture::Decode("", "empty"), Fault);
}

TEST(PictureTest, ShrinkingAveragesWithoutTheColourOfClearPixels) {
    Picture picture(4, 1, clearGreen);
    picture.Set(0, 0, red);
    // Alpha averages to 1 / 4 = 0.25, but colours are weighed by alpha, so the clear pixels add no
    // green.
    const Color average = picture.Resized(1, 1).At(0, 0);
    EXPECT_EQ(average.WithAlpha(1), red);
    EXPECT_NEAR(average.a, 0.25, 0.01);
}

}  // namespace
}  // namespace engine
