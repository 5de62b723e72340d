/*
 * Checks the pictures that leave the game, shared ones and captures of the screen. Each test
 * triggers the work, plays a moment so that the files get written, then decodes them from the data
 * folder and compares their size and a few telling pixels.
 */
#include "engine/core/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/Window.h"
#include "platform/sharing/CaptureCam.h"
#include "platform/sharing/ShareManager.h"
#include "support/HostTest.h"

using namespace engine;
using namespace quenby;

namespace {

const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};

class SharingTest : public tests::HostTest {
protected:
    Picture Read(const std::filesystem::path& file) const {
        return Picture::Decode(ReadFile(data.Path() / file).value_or(""), file.string());
    }
    Picture OnlyPictureIn(const std::string& folder) const {
        const std::vector<std::filesystem::path> found(
            std::filesystem::directory_iterator(data.Path() / folder), {});
        // More than one file would leave open which picture is meant; with none, at() throws and
        // ends the test.
        EXPECT_EQ(found.size(), 1u) << folder;
        return Read(found.at(0));
    }
};

TEST_F(SharingTest, OnlyAnImageNamedPicIsSharedUpright) {
    Start(R"(<object name="Share"><ShareManager/></object>
             <object name="Pic"><Image/></object><object name="Wide"><Image/></object>)");
    Picture source(300, 200, blue);
    // A single red corner shows how the picture was turned. A pixel (x, y) moves to (y, 299 - x),
    // so (0, 199) is found at (199, 299) in the turned picture.
    source.Set(0, 199, red);
    for (const char* name : {"Pic", "Wide"}) {
        FindComponent<Image>(name)->SetSprite(Sprite::FromPicture(source));
        FindComponent<ShareManager>()->SetShareDesign(FindComponent<Image>(name));
        Play(0.2);
    }
    const Picture upright = Read("Pictures/Quenby/ShareScreenShoot.png");
    EXPECT_EQ(std::pair(upright.Width(), upright.Height()), std::pair(300, 200));
    EXPECT_EQ(upright.At(0, 199), red);
    // The second share gets a name of its own and leaves the first file as it was.
    const Picture turned = Read("Pictures/Quenby/ShareScreenShoot-2.png");
    EXPECT_EQ(std::pair(turned.Width(), turned.Height()), std::pair(200, 300));
    EXPECT_EQ(turned.At(199, 299), red);

    FindComponent<Image>("Pic")->SetSprite(nullptr);
    FindComponent<ShareManager>()->SetShareDesign(FindComponent<Image>("Pic"));
    Play(0.2);
    // Still the two shares from the loop: an image without a sprite sends nothing.
    EXPECT_EQ(Calls("ShareToAll"), 2);
}

TEST_F(SharingTest, ACaptureGoesToTheGalleryWholeAndToTheAlbumScaled) {
    Window::Current().Resize(540, 960);
    Start(R"(<object name="Camera"><Camera shows="/Outfit" background="#0000ff"/><CaptureCam/></object>
             <object name="Outfit" at="0 5" size="4 4"><Image color="#ff0000"/></object>)");
    Find("Camera")->SendMessage("CaptureScreen");
    Play(0.3);
    const Picture whole = OnlyPictureIn("Pictures/Quenby"), scaled = OnlyPictureIn("Pictures/Veilnote");
    EXPECT_EQ(std::pair(whole.Width(), whole.Height()), std::pair(540, 960));
    // Scaled to a width of 1024 with the proportions kept: 960 * 1024 / 540 is 1820.4, cut to
    // 1820.
    EXPECT_EQ(std::pair(scaled.Width(), scaled.Height()), std::pair(1024, 1820));
    // Rows 440 and 1380 mirror each other in a height of 1820, so a picture upside down would swap
    // the two colours.
    EXPECT_EQ(scaled.At(512, 440), red);
    EXPECT_EQ(scaled.At(512, 1380), blue);
    EXPECT_EQ(OnlyPictureIn("OutfitCapture").Width(), 1024);
}

}  // namespace
