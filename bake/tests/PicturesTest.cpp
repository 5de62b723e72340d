/*
 * Bakes small SVG drawings and checks the outcome down to single pixels, boxes, package entries
 * and video frames; the last test calls Pack directly. A sheet comes out as two files: a JSON
 * index in .sheet and zstd-compressed pixels in .pixels, so the tests read the index to learn
 * where in the pixels to look.
 */
#include <nlohmann/json.hpp>
#include <zstd.h>

#include "BakeFixture.h"
#include "core/Process.h"
#include "core/Text.h"
#include "pictures/Packing.h"

namespace bake {
namespace {

using Json = nlohmann::json;
using PicturesTest = BakeFixture;

constexpr Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255};

TEST_F(PicturesTest, LargeSpritesOfALargeSheetHavePagesOfTheirOwn) {
    Author("Sheet.svg", R"(<svg viewBox="0 0 1000 1000">
        <rect class="sprite" id="dot" width="9" height="9"/>
        <rect class="sprite" id="first" width="1000" height="1000" fill="red"/>
        <rect class="sprite" id="second" width="1000" height="1000" fill="blue" fill-opacity="0.2"/></svg>)");
    BakeCleanly();
    const Json index = Json::parse(Baked("resources/Sheet.sheet"));
    ASSERT_EQ(index["pages"].size(), 3u);
    const Json& page = index["pages"][index["sprites"][2]["page"].get<size_t>()];
    // Each page is a zstd frame of its own, starting at its offset. What follows in the file is
    // kept out by asking zstd for the length of this frame.
    const Bytes packed = Baked("resources/Sheet.pixels").substr(page["offset"]);
    // The page is 1000 pixels each way, with 2 more on every side.
    std::vector<Pixel> pixels(1004 * 1004);
    ZSTD_decompress(pixels.data(), pixels.size() * sizeof(Pixel), packed.data(),
                    ZSTD_findFrameCompressedSize(packed.data(), packed.size()));
    // Colours are premultiplied: an opacity of 0.2 makes both blue and alpha 0.2 * 255 = 51.
    EXPECT_EQ(pixels[500 * 1004 + 500], (Pixel{0, 0, 51, 51}));
}

// The lime guide lies under everything but is no sprite, so none of it may show. The first sprite
// takes its red from the root, and the second takes its blue through a gradient that refers to
// another.
TEST_F(PicturesTest, SpritesAreDrawnAloneCutAndRememberTheirPlace) {
    Author("Sheet.svg", R"svg(<svg viewBox="-1000 -1000 2000 2000" data-scale="0.5" fill="red">
        <rect id="guide" x="-1000" y="-1000" width="2000" height="2000" fill="lime"/>
        <defs><linearGradient id="ink"><stop stop-color="blue"/></linearGradient>
              <linearGradient id="paint" href="#ink"/></defs>
        <g transform="translate(100 -200)">
          <rect class="sprite" id="cut" width="40" height="20"/>
          <rect class="sprite" id="boxed" width="20" height="20" fill="url(#paint)"
                data-box="100 -200 20 20" data-border="2 4 6 8"/>
        </g></svg>)svg");
    BakeCleanly();
    const Json index = Json::parse(Baked("resources/Sheet.sheet")), sprites = index["sprites"];
    const int width = index["pages"][0]["size"][0], height = index["pages"][0]["size"][1];
    const Bytes packed = Baked("resources/Sheet.pixels");
    std::vector<Pixel> sheet(width * height);
    const size_t length = sheet.size() * sizeof(Pixel);
    ASSERT_EQ(ZSTD_decompress(sheet.data(), length, packed.data(), packed.size()), length);
    // Counts from the sprite's own corner, so that negative places reach into the margin around
    // it.
    const auto pixel = [&](const Json& sprite, int x, int y) {
        return sheet.at(sprite["pixels"][0].get<int>() + x + (sprite["pixels"][1].get<int>() + y) * width);
    };

    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]["box"], Json({100, -200, 40, 20}));
    // 40 units at a scale of 0.5.
    EXPECT_EQ(sprites[0]["pixels"][2], 20);
    EXPECT_EQ(pixel(sprites[0], 0, 0), red);
    // Beside a sprite without a data-box the margin is clear.
    EXPECT_EQ(pixel(sprites[0], -1, 0), Pixel{});
    EXPECT_EQ(sprites[1]["border"], Json({2, 4, 6, 8}));
    // With a data-box the edge colour runs on for two pixels outside. The sprite is 10 pixels
    // wide, so 11 is the second one past its end.
    EXPECT_EQ(pixel(sprites[1], -2, -2), blue);
    EXPECT_EQ(pixel(sprites[1], 11, 11), blue);
}

TEST_F(PicturesTest, ASpriteInALargerBoxTellsWhereItShows) {
    Author("Sheet.svg", R"(<svg viewBox="0 0 1000 1000" data-scale="0.5">
        <g class="sprite" id="corner" data-box="0 0 1000 1000"><rect x="100" y="800" width="100" height="100"/></g>
        <g class="sprite" id="filled" data-box="0 0 1000 1000"><rect width="1000" height="900"/></g>
        <g class="sprite" id="cut"><rect x="100" y="800" width="100" height="100"/></g></svg>)");
    BakeCleanly();
    const Json sprites = Json::parse(Baked("resources/Sheet.sheet"))["sprites"];
    ASSERT_EQ(sprites.size(), 3u);
    // At half scale the shape is 50 pixels wide at (50, 400). With 48 around it, that gives 50 -
    // 48 = 2, 400 - 48 = 352 and 50 + 96 = 146.
    EXPECT_EQ(sprites[0]["content"], Json({2, 352, 146, 146})) << "48 clear pixels around, inside the box";
    // Its shape with the margin would take 498 of the 500 rows, and no content is given.
    EXPECT_FALSE(sprites[1].contains("content"));
    EXPECT_FALSE(sprites[2].contains("content"));
}

// A drawing without sprites becomes one picture under its file's name, while a sprite goes by its
// id. Of the two, only the image_ one has a thumbnail.
TEST_F(PicturesTest, APackageHoldsEachSpriteAndThumbnailsOfPhotos) {
    Author("Packages/chapter1/image_Boat.svg", R"(<svg viewBox="0 0 9 9"/>)");
    Author("Packages/chapter1/Set.svg",
           R"(<svg viewBox="0 0 9 9"><circle class="sprite" id="dot" r="4"/></svg>)");
    BakeCleanly();
    EXPECT_THAT(Entries("resources/Packed/chapter1"),
                testing::ElementsAre("dot.png", "image_Boat.png", "image_Boat_thumb.png"));
}

// 0.8 + 1 seconds at 30 frames a second are 54 frames: the crossfade must not shorten the film.
// The ampersand in the caption has to get through the SVG it is painted from.
TEST_F(PicturesTest, AVideoLastsAsLongAsItsShots) {
    Author("Sky.svg", R"(<svg viewBox="0 0 90 90"><rect width="90" height="90" fill="teal"/></svg>)");
    Author("Tune.abc", "X:1\nT:Tune\nM:4/4\nL:1/4\nK:C\nCEGc|\n");
    Author("Video/film.xml", R"(<video music="Tune"><shot picture="Sky" seconds="0.8" to="0 0 1.2"/>
        <shot picture="Sky" seconds="1"><caption>Fish &amp; chips</caption></shot></video>)");
    BakeCleanly();
    const std::string video = bake::Run(
        Split("ffprobe -v error -select_streams v -of csv=p=0 -show_entries stream=width,height,nb_frames") +
        Command{Output("resources/Packed/film.mp4")});
    EXPECT_EQ(Trim(video), "540,960,54");
}

TEST(PackingTest, PlacesAreTightAndNeverOverlap) {
    std::vector<Rect> sizes;
    int area = 0;
    for (int index = 0; index < 150; ++index) {
        // The remainders give a fixed but uneven spread, with widths from 10 to 409 and heights
        // from 10 to 309.
        sizes.push_back({0, 0, 10 + index * 37 % 400, 10 + index * 91 % 300});
        area += sizes.back().width * sizes.back().height;
    }
    const Packing packing = Pack(sizes);
    // At most a sixth of the sheet may be wasted.
    EXPECT_LT(packing.width * packing.height, area * 1.2);
    for (const Rect& one : packing.places) {
        EXPECT_TRUE(one.Right() <= packing.width && one.Bottom() <= packing.height);
        const auto overlaps = [&](const Rect& other) {
            return one.x < other.Right() && other.x < one.Right() && one.y < other.Bottom() &&
                   other.y < one.Bottom();
        };
        // Every place overlaps itself, so one is the count that means no other does. Places that
        // merely touch do not count.
        EXPECT_EQ(std::ranges::count_if(packing.places, overlaps), 1);
    }
    EXPECT_THROW(Pack({{0, 0, maxSheetWidth + 1, 1}}), std::runtime_error);
}

}  // namespace
}  // namespace bake
