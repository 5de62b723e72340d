/*
 * Plays generated tones through the engine's mixer and measures what comes out, frequency by
 * frequency. The fixture writes two one-second clips and a mixer file, each test loads a screen
 * that refers to its clips, and Hear steps the game at 60 frames a second and hands back the
 * recorded samples. Level turns these into a loudness relative to the clips. Samples come back
 * only after AudioDevice::StartListening.
 */
#include <cmath>
#include <complex>
#include <numbers>

#include <sndfile.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fault.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

namespace {

using namespace engine;
using testing::HasSubstr;

constexpr double turn = 2 * std::numbers::pi;

/// The amplitude of one frequency in the left channel, against that of the test tones.
double Level(const std::vector<float>& samples, double hertz) {
    // Correlates the left channel with a rotating unit vector. A sine of amplitude A over N frames
    // sums to N * A / 2, and N is half the sample count because left and right alternate, hence 4
    // / size. Dividing by 0.4, the amplitude that WriteTone uses, makes an unchanged tone 1.
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size() / 2; ++i)
        sum += std::polar(1.0, turn * hertz * i / AudioDevice::sampleRate) * double{samples[2 * i]};
    return std::abs(sum) * 4 / samples.size() / 0.4;
}

class AudioTest : public tests::SceneTest {
protected:
    AudioTest() {
        WriteTone("Low.ogg", 400, 22050);
        WriteTone("High.ogg", 1000, 48000);
        files.Write("Mix.xml", R"(<mixer>
            <group name="Master" parameter="master"><group name="One"/><group name="Two"/></group>
            <snapshot name="First"><level group="Two" volume="-80"/></snapshot>
            <snapshot name="Second"><level group="One" volume="-80"/></snapshot></mixer>)");
    }
    ~AudioTest() override { AudioDevice::Close(); }

    /// One second of it.
    void WriteTone(std::string_view name, double hertz, int rate) const {
        SF_INFO info{.samplerate = rate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        SNDFILE* file = sf_open((files.Path() / name).c_str(), SFM_WRITE, &info);
        std::vector<double> samples(rate);
        for (int i = 0; i < rate; ++i) samples[i] = 0.4 * std::sin(turn * hertz * i / rate);
        sf_write_double(file, samples.data(), rate);
        sf_close(file);
    }

    std::vector<float> Hear(double seconds) {
        for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
            RunFrames(1);
            AudioDevice::Update();
        }
        return AudioDevice::TakeHeard();
    }
};

TEST_F(AudioTest, ACrossFadeIsHeardInTheMix) {
    LoadScreen(R"(<object name="Hub">
        <object name="A"><AudioSource clip="Low" group="Mix/One" loop="true" playOnEnable="true"/></object>
        <object name="B"><AudioSource clip="High" group="Mix/Two" loop="true" playOnEnable="true"/></object>
        </object>)");
    AudioDevice::StartListening();
    const auto expectLevels = [&](double low, double high) {
        // A tenth of a second holds 40 whole cycles of 400 Hz and 100 of 1000 Hz, so neither tone
        // leaks into the other's measure.
        const std::vector<float> heard = Hear(0.1);
        EXPECT_NEAR(Level(heard, 400), low, 0.05);
        EXPECT_NEAR(Level(heard, 1000), high, 0.05);
    };
    expectLevels(1, 0);
    AudioSnapshot::Load("Mix/Second")->TransitionTo(1);
    // The 0.1 s measured next is centred on the middle of the fade, where an equal-power curve
    // gives both sides the square root of 0.5.
    Hear(0.45);
    expectLevels(0.707, 0.707);
    Hear(0.6);
    expectLevels(0, 1);

    // -6 dB is a gain of about 0.501, and the source's own volume halves that to 0.25.
    AudioMixer::Load("Mix")->SetParameter("master", -6);
    FindComponent<AudioSource>("B")->SetVolume(0.5f);
    Hear(0.05);
    expectLevels(0, 0.25);
    Find("Hub")->SetActive(false);
    Hear(0.05);
    expectLevels(0, 0);
}

TEST_F(AudioTest, PitchChangesToneAndLengthWhetherOrNotAnyoneListens) {
    LoadScreen(R"(<object name="A"><AudioSource clip="Low" pitch="2"/></object>)");
    const Ref<AudioSource> source = FindComponent<AudioSource>();
    EXPECT_EQ(source->Clip()->Name(), "Low");
    EXPECT_FALSE(source->IsPlaying());
    // At pitch 2 the one-second clip lasts 0.5 s. It still plays at 0.3 + 0.15 = 0.45 s and is
    // over at 0.55 s, so neither the time scale nor the lack of a listener changes its progress.
    Time::SetScale(100);
    source->Play();
    EXPECT_TRUE(Hear(0.3).empty());

    AudioDevice::StartListening();
    EXPECT_NEAR(Level(Hear(0.15), 800), 1, 0.05);
    EXPECT_TRUE(source->IsPlaying());
    Hear(0.1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(Hear(0.05), testing::Each(0));
}

TEST_F(AudioTest, BadClipsAreNamedAndStaySilent) {
    EXPECT_THAT([] { AudioClip::Load("Audio/Absent"); }, testing::ThrowsMessage<Fault>(HasSubstr("Absent")));
    files.Write("Junk.ogg", "OggS and nothing more");
    const tests::LogCapture log;
    // The screen must load despite the clip that cannot be decoded: the trouble goes to the log,
    // and the source stays stopped in spite of loop and playOnEnable.
    LoadScreen(R"(<object name="A"><AudioSource clip="Junk" loop="true" playOnEnable="true"/></object>)");
    AudioDevice::StartListening();
    EXPECT_THAT(Hear(0.05), testing::Each(0));
    EXPECT_FALSE(FindComponent<AudioSource>()->IsPlaying());
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("Junk.ogg")));
}

}  // namespace
