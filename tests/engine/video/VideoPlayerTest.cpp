/*
 * Renders a one-second film with ffmpeg before each test, then plays it through a VideoPlayer in
 * simulated time. Frame numbers, the colour of a pixel and the captured sound show how far
 * playback has come. Damaged copies of the same film exercise the failure path, which has to end
 * as finished too. An ffmpeg on the command path is required.
 */
#include <fmt/format.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

namespace {

using namespace engine;

class VideoPlayerTest : public tests::SceneTest {
protected:
    /// Half a second of red and half a second of blue, at ten frames a second, with a tone beside it.
    void SetUp() override {
        const std::string command = fmt::format(
            "cd '{}' && ffmpeg -v error -nostdin -filter_complex 'color=red:50x30:10:d=0.5[a];"
            "color=blue:50x30:10:d=0.5[b];[a][b]concat[v]' -f lavfi -i sine=d=1 "
            "-map '[v]' -pix_fmt yuv420p -movflags faststart film.mp4 -map 0:a film.ogg",
            files.Path().string());
        ASSERT_EQ(std::system(command.c_str()), 0);
        LoadScreen(R"(<object name="Film"><VideoPlayer source="film.mp4"/></object>)");
        player = FindComponent<VideoPlayer>();
    }
    ~VideoPlayerTest() override { AudioDevice::Close(); }

    // Reads the far corner of the 50 by 30 picture, so a frame that was filled only in part would
    // show.
    Color Shown() const { return player->CurrentTexture()->ReadPixels().At(49, 29); }

    Ref<VideoPlayer> player;
};

TEST_F(VideoPlayerTest, PlaysInGameTimeToItsLastFrameAndAgain) {
    AudioDevice::StartListening();
    player->Prepare();
    // Dividing the step by the scale gives 0.25 s of game time in both passes, which at ten frames
    // a second lies in the third frame. The second pass also shows that Play starts a finished
    // film from the beginning.
    for (const float scale : {1.f, 100.f}) {
        Time::SetScale(scale);
        player->Play();
        RunFrames(1, 0.25 / scale);
        AudioDevice::Update();
        EXPECT_THAT(AudioDevice::TakeHeard(), testing::Contains(testing::Gt(0.05f)));
        EXPECT_EQ(player->Frame(), 3);
        EXPECT_GT(Shown().r, 0.9);

        RunSeconds(1);
        EXPECT_TRUE(player->IsFinished() && !player->HasFailed() && !player->IsPlaying());
        EXPECT_EQ(player->Frame(), 10);
        EXPECT_EQ(player->FrameCount(), 10);
        EXPECT_GT(Shown().b, 0.9);
    }
}

TEST_F(VideoPlayerTest, AFileThatCannotBePlayedIsNamedAndFinished) {
    const std::string film = *ReadFile(files.Path() / "film.mp4");
    // The film was written with faststart, which puts its index at the front. Losing the last 60
    // bytes therefore damages picture data and not the index.
    files.Write("cut.mp4", film.substr(0, film.size() - 60));
    files.Write("junk.mp4", "junk");
    for (const char* source : {"absent.mp4", "junk.mp4", "cut.mp4"}) {
        // A fresh capture for each source keeps an earlier message from satisfying the check.
        const tests::LogCapture log;
        player->SetSource(source);
        player->Play();
        RunSeconds(2);
        EXPECT_TRUE(player->HasFailed() && player->IsFinished()) << source;
        EXPECT_EQ(player->Frame(), player->FrameCount());
        EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(source)));
    }
}

}  // namespace
