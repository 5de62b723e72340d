/*
 * Loads small scenes, draws them with real pixels and compares the colours at a few points with
 * what the scene should show. `Seen` captures a frame at each call, so a change to an object shows
 * in the next call without a `Draw` between. Other tests follow a sheet from its file to the GPU
 * by the presence, width and version of its GPU image, or look at the faults that broken files
 * cause. There `Draw` and `Capture` differ: `Draw` may show a sheet coarser than wanted, while
 * `Capture` waits for the detail.
 */
#include "DrawingTest.h"
#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SheetPage.h"

namespace tests {
namespace {

using namespace engine;
using testing::HasSubstr;
using RendererTest = DrawingTest;

// The alpha 0x66 is 0.4, and the group halves it to 0.2. Over black that leaves 0.2 * 255 = 51 of
// blue, which is 0x33.
TEST_F(RendererTest, TintsAndFadesThroughGroups) {
    LoadCanvas(R"(
        <object name="Tinted" at="0 300" size="100 100"><Image sprite="Art/white" color="#ff0000"/></object>
        <object name="Group"><CanvasGroup alpha="0.5"/>
          <object name="Faded" size="100 100"><Image color="#0000ff66"/></object>
        </object>)");
    EXPECT_EQ(Seen(0, 300), red);
    EXPECT_EQ(Seen(0, 0), Hex("#000033"));
    EXPECT_EQ(Seen(0, -300), black);
    FindComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Seen(0, 300), black);
}

// A nested group is sorted as one thing, by its own order: "High" has order 9, but lies in "Back"
// with order 1, and so stays under "Middle" with order 2. At a scale of 0.01 a size of 200 is 2
// world units, which reach 100 interface units from the centre, so each point looks at the next
// larger square.
TEST_F(RendererTest, OrdersRootsAndKeepsNestedGroupsTogether) {
    LoadScreen(R"(
        <object name="Front"><Canvas order="1"/><object name="Dot" size="50 50"><Image/></object></object>
        <object name="Figure" scale="0.01"><SortingGroup/>
          <object name="Middle" size="200 200"><Image color="#00ff00" order="2"/></object>
          <object name="Back"><SortingGroup order="1"/>
            <object name="High" size="400 400"><Image color="#ff0000" order="9"/></object>
            <object name="Low" size="600 600"><Image color="#0000ff"/></object>
          </object>
        </object>)");
    EXPECT_EQ(Seen(0, 0), white);
    EXPECT_EQ(Seen(80, 0), green);
    EXPECT_EQ(Seen(180, 0), red);
    EXPECT_EQ(Seen(280, 0), blue);
}

// "A" and "C" share a texture, with "B" between them in order. While "C" lies apart from "B" it
// can be drawn together with "A", which makes 2 calls. Moved over "B", it has to be drawn after
// it, which makes 3.
TEST_F(RendererTest, MergesBatchesOnlyWhereNothingLiesBetween) {
    LoadCanvas(R"(
        <object name="A" size="300 300"><Image sprite="Art/white"/></object>
        <object name="B" size="200 200"><Image color="#ff0000"/></object>
        <object name="C" at="0 500" size="100 100"><Image sprite="Art/white" color="#0000ff"/></object>)");
    Renderer::Rehearse();
    EXPECT_EQ(Renderer::LastStats().drawCalls, 2);
    Find("C")->SetAnchoredPosition({0, 0});
    EXPECT_EQ(Seen(0, 0), blue);
    // These numbers are of the capture that `Seen` has just made, so the two lines must stay in
    // this order.
    EXPECT_EQ(Renderer::LastStats().drawCalls, 3);
}

TEST_F(RendererTest, AFullScreenPictureHidesOnlyWhatItIsOpaqueOver) {
    LoadCanvas(R"(<object name="Back" anchor="fill"><Image color="#ff0000"/></object>
                  <object name="Over" anchor="fill"><Image/></object>)");
    const Asset<Texture> texture = Texture::FromPicture(Picture(8, 8, {0, 0, 1}));
    FindComponent<Image>("Over")->SetTexture(texture);
    EXPECT_EQ(Seen(0, 700), blue);
    // Clears the upper 4 of 8 rows. What was known of the texture's opacity no longer holds, so
    // the red behind it has to be drawn again, while the lower half stays blue.
    texture->Update(Picture(8, 4));
    EXPECT_EQ(Seen(0, 700), red);
    EXPECT_EQ(Seen(0, -700), blue);
}

// Two of every four columns are red, so the average is 0.5. Were single pixels picked instead, a
// point would come out as fully red or black, depending on its place.
TEST_F(RendererTest, APictureDrawnMuchSmallerThanItIsShowsTheAverageOfItsPixels) {
    Picture stripes(256, 256, {0, 0, 0});
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; x += 4) {
            stripes.Set(x, y, {1, 0, 0});
            stripes.Set(x + 1, y, {1, 0, 0});
        }
    }
    LoadCanvas(R"(<object name="Small" size="48 48"><Image/></object>)");
    FindComponent<Image>("Small")->SetTexture(Texture::FromPicture(stripes));
    for (const float x : {-15.f, -9.f, -4.f, 0.f, 3.f, 8.f, 14.f}) {
        const Color seen = *Color::FromHex(Seen(x, 0));
        EXPECT_NEAR(seen.r, 0.5, 0.08) << x;
        EXPECT_EQ(seen.g + seen.b, 0) << x;
    }
}

// The mask reaches 100 to the sides and 200 up and down. The turned square is a diamond whose
// corners lie 150 * 1.414 = 212 from the centre. So (110, 0) is inside the diamond but cut by the
// mask, and (90, 190) is inside the mask but outside the diamond, as 90 + 190 > 212.
TEST_F(RendererTest, MasksClipTurnedDescendants) {
    LoadCanvas(R"(<object name="Window" size="200 400"><Mask/>
                    <object name="Turned" size="300 300" rotation="45"><Image/></object>
                  </object>)");
    EXPECT_EQ(Seen(90, 0), white);
    EXPECT_EQ(Seen(110, 0), black);
    EXPECT_EQ(Seen(0, 190), white);
    EXPECT_EQ(Seen(90, 190), black);
}

// Stretched as a whole from 40 to 600, the border of 10 would grow to 150 and reach inwards to 150
// from the centre, and (230, -230) would be red. Sliced, it stays a narrow rim.
TEST_F(RendererTest, SlicesKeepTheirBorders) {
    LoadCanvas(
        R"(<object name="Panel" size="600 600"><Image sprite="Art/framed" borderScale="2"/></object>)");
    EXPECT_EQ(Seen(292, 0), red);
    EXPECT_EQ(Seen(0, -292), red);
    EXPECT_EQ(Seen(230, -230), green);
}

TEST_F(RendererTest, ImagesFitCoverFillAndRound) {
    struct Case {
        std::string attributes;
        Vec2 inside, outside;
    };
    // The box reaches 200 to the sides and 100 up and down, and the sprite is square. "fit" makes
    // it 200 by 200, so it ends at x = 100; "cover" makes it 400 by 400, but the box cuts it at y
    // = 100. A fill of 0.25 shows the left 100 units, up to x = -100. The radial fill runs
    // clockwise from the top: a quarter is the upper right, and three quarters leave out the upper
    // left. With a radius of 100 the ends are half circles around x = 100 and -100, and (190, 90)
    // is 127 from the nearer centre.
    const Case cases[] = {{R"(mode="fit")", {90, 90}, {110, 0}},
                          {R"(mode="cover")", {190, 90}, {0, 110}},
                          {R"(fill="0.25")", {-110, 0}, {-90, 0}},
                          {R"(fill="0.25" fillMethod="radial")", {50, 50}, {50, -50}},
                          {R"(fill="0.75" fillMethod="radial")", {-50, -50}, {-50, 50}},
                          {R"(cornerRadius="100")", {190, 0}, {190, 90}}};
    for (const Case& each : cases) {
        LoadCanvas(fmt::format(R"(<object name="It" size="400 200"><Image sprite="Art/white" {}/></object>)",
                               each.attributes));
        EXPECT_EQ(Seen(each.inside.x, each.inside.y), white) << each.attributes;
        EXPECT_EQ(Seen(each.outside.x, each.outside.y), black) << each.attributes;
    }
}

/// "Framed/all" and "Framed/cut" are one clear picture of 64 pixels with a blue square of 8 near its bottom
/// left; the sheet tells of "cut" where it shows anything, with a margin.
TEST_F(RendererTest, APictureInALargeFrameIsPaintedOnlyWhereItShowsAndLooksTheSame) {
    Picture page(64, 64);
    for (int y = 48; y < 56; ++y) {
        for (int x = 8; x < 16; ++x) page.Set(x, y, {0, 0, 1});
    }
    std::string packed(ZSTD_compressBound(4 * 64 * 64), 0);
    packed.resize(ZSTD_compress(packed.data(), packed.size(), page.Data(), 4 * 64 * 64, 1));
    files.Write("Framed.pixels", packed);
    // The content spans columns 0 to 24 and rows 40 to 64, which leaves 8 clear pixels around the
    // square at columns 8 to 16 and rows 48 to 56. It is 24 * 24 of 64 * 64 pixels, about a
    // seventh of the frame.
    files.Write("Framed.sheet", R"({"scale": 1, "single": false, "pages": [{"size": [64, 64], "offset": 0}],
        "sprites": [
        {"name": "all", "page": 0, "pixels": [0, 0, 64, 64], "box": [0, 0, 64, 64], "border": [0, 0, 0, 0]},
        {"name": "cut", "page": 0, "pixels": [0, 0, 64, 64], "box": [0, 0, 64, 64], "border": [0, 0, 0, 0],
         "content": [0, 40, 24, 24]}]})");
    const auto draw = [&](const std::string& sprite, const std::string& attributes) {
        LoadCanvas(fmt::format(R"(<object name="It" at="100 -200" size="640 480">
                                    <Image sprite="Framed/{}" {}/></object>)",
                               sprite, attributes));
        Renderer::Draw(true);
        // A newly loaded scene is painted whatever it holds, so the share is measured on a second
        // frame, in which nothing but the colour of this image changes.
        FindComponent<Image>()->SetColor({1, 1, 1, 0.5f});
        Renderer::Draw();
        return std::pair(Renderer::Capture(), Renderer::LastStats().painted);
    };
    for (const char* attributes :
         {"", R"(mode="fit")", R"(mode="cover")", R"(fill="0.5" fillMethod="vertical")"}) {
        const auto [all, paintedForAll] = draw("all", attributes);
        const auto [cut, paintedForCut] = draw("cut", attributes);
        const std::size_t bytes = std::size_t{4} * all.Width() * all.Height();
        // Cutting the quad moves its corners, and blending may then round a level differently.
        const auto isNear = [](int a, int b) { return std::abs(a - b) <= 1; };
        EXPECT_TRUE(std::ranges::equal(std::span(all.Data(), bytes), std::span(cut.Data(), bytes), isNear))
            << attributes;
        EXPECT_LT(paintedForCut, paintedForAll / 2) << attributes;
    }
    // The scene is still the last one drawn, "cut" with its lower half filled. The box starts at x
    // = -220 and its top is at y = 40, so the square spans x from -140 to -60 and y from -380 to
    // -320. Half alpha over black gives a blue of about 0.5.
    EXPECT_GT(Color::FromHex(Seen(-100, -350))->b, 0.4) << "the square shows";
}

TEST_F(RendererTest, EveryMaterialDrawsAndSepiaFollowsItsAmount) {
    LoadCanvas(R"(<object name="It" size="400 400"><Image color="#0000ff"/></object>)");
    const Ref<Image> image = FindComponent<Image>();
    // "Sepia" must stay last, as the checks after the loop use the material it leaves on the
    // image.
    for (const std::string name :
         {"Default", "Additive", "Grey", "Glitch", "HairVivid", "HairHard", "Sepia"}) {
        image->SetMaterial(Material::Load("Materials/" + name));
        EXPECT_NE(Seen(0, 0), black) << name;
    }
    const Color sepia = *Color::FromHex(Seen(0, 0));
    EXPECT_GT(sepia.r, sepia.b);
    image->GetMaterial()->SetFloat("_SepiaAmount", 0);
    EXPECT_EQ(Seen(0, 0), blue);
}

TEST_F(RendererTest, ACameraMovesZoomsHidesAndDrawsIntoATarget) {
    LoadScreen(R"(
        <object name="Camera" at="2 0"><Camera shows="/Stage"/></object>
        <object name="Stage" at="2 1" size="1 1"><Image color="#ff0000"/></object>
        <object name="Canvas"><Canvas/>
          <object name="Preview" at="0 -600" size="270 480"><Image color="#ff00ff"/></object>
        </object>)");
    const Ref<Camera> camera = FindComponent<Camera>();
    // The stage is one world unit above the camera, which is 100 interface units.
    EXPECT_EQ(Seen(0, 100), red);
    // The narrower view about doubles the square: it now reaches from 100 to 300 above the centre
    // and 100 to each side, so (80, 280) falls inside it.
    camera->SetFieldOfView(32.2f);
    EXPECT_EQ(Seen(80, 280), red);
    camera->SetEnabled(false);
    EXPECT_EQ(Seen(80, 280), black);

    camera->SetEnabled(true);
    camera->SetTarget(RenderTarget::Create(108, 192));
    RunFrames(1);
    FindComponent<Image>("Preview")->SetTexture(camera->Target());
    EXPECT_EQ(Seen(80, 280), black);
    // The preview is a quarter of the interface in size, so the stage's middle, 200 above the
    // centre, appears at -600 + 200 / 4 = -550. The magenta tint leaves red as it is; without the
    // target's picture the point would be magenta.
    EXPECT_EQ(Seen(0, -550), red);
    const Picture picture = camera->Target()->ReadPixels();
    // The target has one pixel for 10 interface units and its middle row is 96, so row 76 is 200
    // above the centre, on the stage. Row 116 is as far below it, where nothing was drawn and the
    // target stays clear.
    EXPECT_EQ(picture.At(54, 76), (Color{1, 0, 0}));
    EXPECT_EQ(picture.At(54, 116).a, 0);
}

TEST_F(RendererTest, SheetsAreKeptAsSmallAsTheWindowAllowsAndEndWithTheirHolders) {
    LoadCanvas(R"(<object name="It" size="40 40"><Image sprite="Art/white"/></object>)");
    // Held weakly, so that the image in the scene is the last holder and the sheet can end with
    // it.
    const std::weak_ptr<Texture> sheet = Sprite::Load("Art/white")->GetTexture();
    EXPECT_FALSE(sheet.lock()->Gpu().Exists());
    Renderer::Draw();
    EXPECT_EQ(sheet.lock()->Gpu().Width(), 50);
    Find("It")->SetScale(3);
    Renderer::Draw();
    EXPECT_EQ(sheet.lock()->Gpu().Width(), 50) << "a frame does not wait for more detail";
    Renderer::Capture();
    EXPECT_EQ(sheet.lock()->Gpu().Width(), 100);
    FindComponent<Image>()->SetSprite(nullptr);
    EXPECT_TRUE(sheet.expired());
}

TEST_F(RendererTest, ASpriteThatNothingShowsYetLoadsAtOnceAtItsOwnSize) {
    LoadCanvas(R"(<object name="It" size="40 40" active="false"><Image sprite="Art/white"/></object>)");
    EXPECT_EQ(Seen(0, 0), black);
    const Asset<Sprite> sprite = Sprite::Load("Art/white");
    // The reference stays valid because `sprite` holds the texture for the rest of the test.
    const GpuImage& page = sprite->GetTexture()->Gpu();
    Renderer::Load(*sprite);
    EXPECT_EQ(page.Width(), 50);
    const std::uint64_t loaded = page.Version();

    Find("It")->SetActive(true);
    EXPECT_EQ(Seen(0, 0), white);
    EXPECT_EQ(page.Version(), loaded) << "shown at its own size, it is not loaded again";
}

TEST_F(RendererTest, PagesLoadAheadAndMakeRoomOnceOutOfSight) {
    const Window window({"", 9, 16, true});
    const std::string page = *ReadFile(files.Path() / "Art.pixels");
    // The same packed page twice, so the second one starts at `page.size()`. Sprite "b" takes
    // pixels 70 to 79 and 20 to 29, inside the green square of "framed", which tells it from the
    // white "a".
    files.Write("Two.pixels", page + page);
    files.Write("Two.sheet", fmt::format(R"({{"scale": 1, "single": false,
        "pages": [{{"size": [100, 50], "offset": 0}}, {{"size": [100, 50], "offset": {}}}], "sprites": [
        {{"name": "a", "page": 0, "pixels": [5, 5, 40, 40], "box": [0, 0, 40, 40], "border": [0, 0, 0, 0]}},
        {{"name": "b", "page": 1, "pixels": [70, 20, 9, 9], "box": [0, 0, 9, 9], "border": [0, 0, 0, 0]}}]}})",
                                         page.size()));
    LoadCanvas(R"(<object name="A" size="900 900"><Image sprite="Two/a"/></object>
                  <object name="B" size="900 900" active="false"><Image sprite="Two/b"/></object>)");
    // Loading a sprite reads its sheet but not its pixels, so asking does not change the answer.
    const auto isLoaded = [](const char* sprite) {
        return Sprite::Load(sprite)->GetTexture()->Gpu().Exists();
    };
    const Ref<Object> a = Find("Canvas")->Child(0), b = Find("Canvas")->Child(1);
    EXPECT_EQ(Seen(0, 0), white);
    EXPECT_FALSE(isLoaded("Two/b"));

    a->SetActive(false);
    for (int frame = 0; frame < 2; ++frame) SheetPage::LoadAhead();
    // `Preload` names what will be needed, and the next `LoadAhead` brings it in. By then "a" has
    // been hidden for a while, and its page is given up.
    Renderer::Preload(*b);
    SheetPage::LoadAhead();
    EXPECT_TRUE(isLoaded("Two/b"));
    EXPECT_FALSE(isLoaded("Two/a"));

    b->SetActive(true);
    EXPECT_EQ(Seen(0, 0), green);
    a->SetActive(true);
    b->SetActive(false);
    // A page that was given up is loaded again when it is shown.
    EXPECT_EQ(Seen(0, 0), white);
}

TEST_F(RendererTest, BadFilesAreNamed) {
    files.Write("Broken.pixels", "");
    files.Write("Broken.sheet", "{");
    files.Write("Odd.xml", R"(<material shader="sepia"><float name="_Nothing"/></material>)");
    const auto naming = [](const char* text) { return testing::ThrowsMessage<Fault>(HasSubstr(text)); };
    EXPECT_THAT([] { Sprite::Load("Art/missing"); }, naming("Art/missing"));
    EXPECT_THAT([] { Sprite::Load("Broken"); }, naming("Broken.sheet"));
    EXPECT_THAT([] { Material::Load("Odd"); }, naming("Odd.xml:1"));

    // A sheet's pixels are read later than its list of sprites, so this fault arises while
    // drawing. It must not be thrown out of the frame: the image is left out, and the fault is
    // kept for `Faults::Take`. Two frames are drawn, yet it is reported once.
    files.Write("Art.pixels", "not a picture");
    LoadCanvas(R"(<object name="It" size="40 40"><Image sprite="Art/white"/></object>)");
    EXPECT_EQ(Seen(0, 0), black);
    Renderer::Draw();
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(HasSubstr("Art.pixels")));
}

TEST_F(RendererTest, SheetNumbersThatNoPageCanHaveAreNamed) {
    // Each text goes into the middle of a sheet: it begins inside the first page and ends inside
    // the first sprite, which the template below completes. The page number 4294967296 is 2 to the
    // power of 32 and would become the valid page 0 if it were cut to 32 bits. The last content is
    // 2 wide in a picture of 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"("size": [50000, 50000], "offset": 0}], "sprites": [{"page": 0, "pixels": [0, 0, 1, 1])",
         "a page is too large"},
        {R"("size": [1e300, 1], "offset": 0}], "sprites": [{"page": 0, "pixels": [0, 0, 1, 1])",
         "1e+300 is not a whole number"},
        {R"("size": [1, 1], "offset": 1e300}], "sprites": [{"page": 0, "pixels": [0, 0, 1, 1])",
         "1e+300 is not a whole number"},
        {R"("size": [1, 1], "offset": 0}], "sprites": [{"page": 0, "pixels": [0, 0, -1e300, 1])",
         "-1e+300 is not a whole number"},
        {R"("size": [1, 1], "offset": 0}], "sprites": [{"page": 4294967296, "pixels": [0, 0, 1, 1])",
         "4294967296 is not a whole number"},
        {R"("size": [1, 1], "offset": 0}], "sprites": [{"page": 0, "pixels": [0, 0, 1, 1], "content": [0, 0, 2, 1])",
         "is not inside it"},
    };
    for (int i = 0; i < std::ssize(cases); ++i) {
        const std::string name = fmt::format("Odd{}", i);
        files.Write(name + ".pixels", "");
        files.Write(name + ".sheet", fmt::format(R"({{"scale": 1, "single": false, "pages": [{{{},
            "name": "a", "box": [0, 0, 1, 1], "border": [0, 0, 0, 0]}}]}})",
                                                 cases[i].first));
        // The message has to name both the sheet and the number at fault.
        EXPECT_THAT([&] { Sprite::Load(name + "/a"); },
                    testing::ThrowsMessage<Fault>(
                        testing::AllOf(HasSubstr(name + ".sheet"), HasSubstr(cases[i].second))));
    }
}

TEST(WindowTest, LetterboxesTheInterface) {
    const Window window({"", 1000, 480, true});
    // The interface is 9 to 16, so a height of 480 allows a width of 270, and the margins are
    // (1000 - 270) / 2 = 365 each. The viewport's top left corner is then (-540, 960) in an
    // interface of 1080 by 1920, measured from its centre with y up.
    EXPECT_EQ(window.Viewport(), (PixelRect{365, 0, 270, 480}));
    const Vec2 corner = window.ToInterface({365, 0});
    EXPECT_NEAR(corner.x, -540, 0.01);
    EXPECT_NEAR(corner.y, 960, 0.01);
    EXPECT_EQ(Window::ContextNumber(), 0);
}

}  // namespace
}  // namespace tests
