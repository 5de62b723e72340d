#include <GLES3/gl3.h>

#include "DrawingTest.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace tests {
namespace {

using namespace engine;

int Difference(const Picture& a, const Picture& b) {
    int difference = 0;
    for (std::size_t i = 0; i < std::size_t{4} * a.Width() * a.Height(); ++i)
        difference = std::max(difference, std::abs(a.Data()[i] - b.Data()[i]));
    return difference;
}

/// Draws as the window does, checks that it looks as the whole frame painted afresh, and answers the share of
/// the window that was painted: 0 when nothing was shown.
float Draw() {
    const bool isShown = Renderer::Draw();
    const float painted = Renderer::LastStats().painted;
    // A software device blends a tile that an area cuts by another way, which rounds a little differently.
    EXPECT_LE(Difference(Renderer::Shown(), Renderer::DrawApart()), 4);
    EXPECT_EQ(isShown, painted > 0);
    return painted;
}

/// The window's own pixels, before they are presented: bottom row first.
Picture InWindow() {
    const glm::ivec2 size = Window::Current().Size();
    Picture pixels(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
    return pixels;
}

/// A window that keeps its frame itself, and puts on its screen only the parts that the painter says changed.
/// Here the screen is a picture of its own, which must look as the whole frame painted afresh.
class PartsShown {
public:
    /// Answers whether anything was shown.
    bool Paint() {
        Frame frame;
        frame.Begin(screenRect, Window::Current().Density() * pixelsPerUnit);
        FrameBuilder(frame).AddScreen();
        const Window& window = Window::Current();
        if (!painter.PaintWindow(frame, window.Viewport(), window.Size(), black, false)) return false;
        const Picture pixels = InWindow();
        if (pixels.Width() != screen.Width() || pixels.Height() != screen.Height()) screen = Picture(1, 1);
        shownShare = 0;
        for (const PixelRect& area : painter.Changed()) {
            if (area == PixelRect{0, 0, pixels.Width(), pixels.Height()}) screen = pixels;
            for (int y = area.y; y < area.y + area.height; ++y) {
                for (int x = area.x; x < area.x + area.width; ++x) screen.Set(x, y, pixels.At(x, y));
            }
            shownShare += static_cast<float>(area.width * area.height) / (pixels.Width() * pixels.Height());
        }
        return true;
    }

    /// Of the window, in the last `Paint`.
    float ShownShare() const { return shownShare; }

    void ExpectLooksWhole() const {
        const Picture whole = Renderer::Capture();
        const PixelRect viewport = Window::Current().Viewport();
        ASSERT_EQ(screen.Width(), Window::Current().Size().x);
        int difference = 0, unlikeTheMargin = 0;
        for (int y = 0; y < screen.Height(); ++y) {
            for (int x = 0; x < screen.Width(); ++x) {
                const int inX = x - viewport.x, inY = viewport.height - 1 - (y - viewport.y);
                const bool isInside = inX >= 0 && inX < viewport.width && inY >= 0 && inY < viewport.height;
                const Color shown = screen.At(x, y), wanted = isInside ? whole.At(inX, inY) : Color{0, 0, 0};
                const float channels[] = {shown.r - wanted.r, shown.g - wanted.g, shown.b - wanted.b};
                int steps = 0;
                for (const float channel : channels)
                    steps = std::max(steps, static_cast<int>(std::lround(std::abs(channel) * 255)));
                if (isInside)
                    difference = std::max(difference, steps);
                else
                    unlikeTheMargin += steps > 0;
            }
        }
        // As a tile that an area cuts is blended by another way (see `Draw`).
        EXPECT_LE(difference, 4);
        EXPECT_EQ(unlikeTheMargin, 0);
    }

    Painter painter{Painter::Keeping::InWindow};

private:
    static constexpr Color black{0, 0, 0, 1};
    /// Bottom row first, as the window's pixels are read.
    Picture screen;
    float shownShare = 0;
};

class Damage : public DrawingTest {
protected:
    Damage() {
        LoadCanvas(R"(
            <object name="Left" at="-300 0" size="100 100"><Image color="#ff0000"/></object>
            <object name="Right" at="300 0" size="100 100"><Image/></object>
            <object name="Over" at="330 30" size="100 100"><Image color="#0000ff"/></object>
            <object name="Away" at="0 5000" size="100 100"><Image/></object>
            <object name="Cover" anchor="fill" active="false"><Image color="#808080"/></object>)");
        FindComponent<Image>("Right")->SetTexture(texture);
        EXPECT_EQ(Draw(), 1);
    }

    /// Each changes a little of the frame.
    std::vector<std::pair<std::string_view, std::function<void()>>> Changes() {
        return {
            {"a move",
             [] {
                 Find("Left")->SetAnchoredPosition({-200, 100});
             }},
            {"a colour",
             [] {
                 FindComponent<Image>("Left")->SetColor({1, 1, 0});
             }},
            {"a texture's pixels",
             [&] {
                 texture->Update(Picture(2, 2, {1, 0, 1}), 1, 1);
             }},
            {"the order", [] { Find("Over")->SetAsFirstSibling(); }},
            {"what leaves", [] { Find("Right")->SetActive(false); }},
            {"what comes", [] { Find("Right")->SetActive(true); }},
        };
    }

    const Asset<Texture> texture = Texture::FromPicture(Picture(4, 4, {0, 1, 0}));
};

TEST_F(Damage, RepaintsOnlyWhereSomethingLooksDifferent) {
    for (const auto& [what, change] : Changes()) {
        SCOPED_TRACE(what);
        change();
        const float painted = Draw();
        EXPECT_GT(painted, 0) << what;
        EXPECT_LT(painted, 0.1f) << what;
    }
}

using MeshDamage = DrawingTest;

TEST_F(MeshDamage, RepaintsOnlyWhereTrianglesMoved) {
    LoadCanvas(R"(
        <object name="Figure"><Skeleton/>
          <object name="BONE_Arm" at="20 0"><object name="BONE_Forearm" at="0 -200"/></object>
          <object name="Layer" at="77 55">
            <SpriteMesh sprite="Art/limb" color="#00ff00" bones="#BONE_Arm, #BONE_Forearm" blend="30"/>
          </object>
        </object>)");
    Draw();
    Find("BONE_Forearm")->SetRotation(2);
    const float forearm = Draw();
    Find("BONE_Arm")->SetRotation(2);
    const float arm = Draw();
    EXPECT_GT(forearm, 0);
    EXPECT_LT(forearm, arm * 0.75f) << "the upper arm stays where it was";
}

TEST_F(Damage, ShowsTheBackdropWhereAPictureWas) {
    const auto at = [](const Picture& shown, float x, float y) {
        const float density = Window::Current().Density();
        return shown
            .At(shown.Width() / 2 + static_cast<int>(x * density),
                shown.Height() / 2 - static_cast<int>(y * density))
            .ToHex();
    };
    EXPECT_EQ(at(Renderer::Shown(), -300, 0), red);
    Find("Left")->SetAnchoredPosition({-200, 300});
    Draw();
    const Picture shown = Renderer::Shown();
    EXPECT_EQ(at(shown, -300, 0), at(shown, 0, -500));
    EXPECT_EQ(at(shown, -200, 300), red);
}

TEST_F(Damage, DrawsNothingForWhatCannotBeSeen) {
    EXPECT_EQ(Draw(), 0);
    FindComponent<Image>("Away")->SetColor({1, 0, 0});
    EXPECT_EQ(Draw(), 0);
    FindComponent<Image>("Left")->SetColor({1, 0, 0, 0});
    FindComponent<Image>("Left")->SetColor({1, 0, 0});
    EXPECT_EQ(Draw(), 0);

    Find("Cover")->SetActive(true);
    EXPECT_EQ(Draw(), 1);
    FindComponent<Image>("Left")->SetColor({0, 0, 1});
    EXPECT_EQ(Draw(), 0);

    // As when the window was covered, and what it showed is lost.
    Renderer::ShowAgain();
    EXPECT_TRUE(Renderer::Draw());
    EXPECT_EQ(Renderer::LastStats().painted, 0);
    EXPECT_FALSE(Renderer::Draw());
}

TEST_F(Damage, RepaintsAllOfAResizedWindow) {
    Window::Current().Resize(360, 640);
    EXPECT_EQ(Draw(), 1);
    EXPECT_EQ(Renderer::Shown().Width(), 360);
    Window::Current().Resize(540, 960);
    EXPECT_EQ(Draw(), 1);
}

// With margins beside the frame, each change is painted and shown alone, and the window shows it as the whole
// frame. The window is shown whole at first, when it lost what it showed, and when it is resized.
TEST_F(Damage, ShowsOnlyWhatChangedInAWindowThatKeepsItsFrame) {
    Window::Current().Resize(420, 640);
    PartsShown window;
    ASSERT_TRUE(window.Paint());
    EXPECT_EQ(window.ShownShare(), 1);
    window.ExpectLooksWhole();
    for (const auto& [what, change] : Changes()) {
        SCOPED_TRACE(what);
        change();
        ASSERT_TRUE(window.Paint());
        EXPECT_GT(window.ShownShare(), 0);
        EXPECT_LT(window.ShownShare(), 0.1f);
        window.ExpectLooksWhole();
    }
    EXPECT_FALSE(window.Paint());

    window.painter.ShowAgain();
    ASSERT_TRUE(window.Paint());
    EXPECT_EQ(window.ShownShare(), 1);
    Window::Current().Resize(360, 701);
    ASSERT_TRUE(window.Paint());
    EXPECT_EQ(window.ShownShare(), 1);
    window.ExpectLooksWhole();
}

class FrontLayer : public DrawingTest {
protected:
    FrontLayer() {
        LoadCanvas(R"(
            <object name="Backdrop" anchor="fill"><Image/></object>
            <object name="Lamp" at="0 300" size="300 300" active="false">
              <Image color="#ff8040" material="Materials/Additive"/>
            </object>
            <object name="Haze" anchor="fill"><Image color="#4080c080"/></object>
            <object name="Figure" at="0 -100" size="500 1400"><Image color="#ffc080c0"/></object>
            <object name="Hand" at="100 200" size="120 120"><Image sprite="Art/framed" color="#ffffffa0"/></object>)");
        Picture stripes(8, 8, {0, 0, 1});
        for (int x = 0; x < 8; x += 2) {
            for (int y = 0; y < 8; ++y) stripes.Set(x, y, {1, 1, 0});
        }
        FindComponent<Image>("Backdrop")->SetTexture(Texture::FromPicture(stripes));
        Renderer::Draw();
    }

    /// Draws the next frame, which must look as the frame painted whole, and answers whether its front was
    /// laid over it from the layer.
    static bool DrawIsLayered() {
        EXPECT_TRUE(Renderer::Draw());
        const bool isLayered = Renderer::LastStats().isLayered;
        EXPECT_LE(Difference(Renderer::Shown(), Renderer::Capture()), 4);
        return isLayered;
    }

    static void Jolt(int step) {
        Find("Backdrop")->SetAnchoredPosition({step % 3 * 20.0f, step % 2 * 20.0f});
    }
};

// A backdrop that jolts under a still haze and figure, and a hand that moves in every other frame: each
// frame is painted from the front kept apart, which only the hand paints again, and looks as the frame
// painted whole. In the fifth only the hand moves, and the frame is painted in part.
TEST_F(FrontLayer, LooksAsTheWholeFrameWhileTheBackdropMovesUnderIt) {
    for (int step = 1; step <= 8; ++step) {
        SCOPED_TRACE(step);
        if (step != 5) Jolt(step);
        if (step % 2 == 0 || step == 5) Find("Hand")->SetAnchoredPosition({100 + step * 30.0f, 200});
        EXPECT_EQ(DrawIsLayered(), step != 5);
    }
}

// Where the figure in front moves over most of the view as well, as in a scene that the camera moves
// through, the layer would save little of the front and cost a pass of its own: the frame is painted whole.
TEST_F(FrontLayer, IsLeftOutWhereTheFrontChangesWithTheBackdrop) {
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        Jolt(step);
        Find("Figure")->SetAnchoredPosition({step % 2 * 400.0f - 200, -100});
        EXPECT_FALSE(DrawIsLayered());
    }
    // Once the figure stands still, it is kept in the layer again.
    Jolt(5);
    EXPECT_TRUE(DrawIsLayered());
    Jolt(6);
    EXPECT_TRUE(DrawIsLayered());
}

// A lamp adds its light over the jolting backdrop, under the haze. Painted whole, the light is cut off at
// white before the haze dims it; laid from the layer, it would be dimmed before it met the backdrop, and
// shine through the haze.
TEST_F(FrontLayer, LooksAsTheWholeFrameWhereAddedLightLiesUnderTheFront) {
    // Of a texture of its own, so that it is not drawn with the haze.
    FindComponent<Image>("Lamp")->SetTexture(Texture::FromPicture(Picture(2, 2, {1, 1, 1})));
    Find("Lamp")->SetActive(true);
    Renderer::Draw();
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        Jolt(step);
        EXPECT_TRUE(DrawIsLayered());
    }
}

// The same in a window that keeps its frame itself, beside margins: the front is laid over the jolting
// backdrop there.
TEST_F(FrontLayer, IsLaidOverInAWindowThatKeepsItsFrame) {
    Window::Current().Resize(420, 640);
    PartsShown window;
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        if (step != 5) Jolt(step);
        if (step % 2 == 0 || step == 5) Find("Hand")->SetAnchoredPosition({100 + step * 30.0f, 200});
        ASSERT_TRUE(window.Paint());
        EXPECT_EQ(window.painter.IsLayered(), step > 1 && step != 5);
        window.ExpectLooksWhole();
    }
}

TEST_F(Damage, PutsTheFrameInTheWindowPixelForPixel) {
    for (const auto& [width, height] : {std::pair{360, 640}, {420, 640}, {360, 701}}) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Window::Current().Resize(width, height);
        Renderer::Draw();
        const Picture window = InWindow();
        // Top row first.
        const Picture frame = Window::Current().GetPainter().ReadShown();
        const PixelRect viewport = Window::Current().Viewport();
        ASSERT_EQ(frame.Width(), viewport.width);
        const auto colorAt = [](const Picture& picture, int x, int y) {
            const std::uint8_t* pixel = picture.Data() + std::size_t{4} * (y * picture.Width() + x);
            return std::array{pixel[0], pixel[1], pixel[2]};
        };
        int differing = 0, unlikeTheMargin = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int inX = x - viewport.x, inY = y - viewport.y;
                if (inX < 0 || inY < 0 || inX >= viewport.width || inY >= viewport.height)
                    unlikeTheMargin += colorAt(window, x, y) != colorAt(window, 0, 0);
                else
                    differing += colorAt(window, x, y) != colorAt(frame, inX, viewport.height - 1 - inY);
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(unlikeTheMargin, 0);
    }
}

}  // namespace
}  // namespace tests
