/*
 * Bakes scores, recipes and scenes and measures the clips with sox, then checks directly how Cast
 * turns a written line into spoken words.
 */
#include "BakeFixture.h"
#include "sound/Cast.h"

namespace bake {
namespace {

using testing::ElementsAre;

constexpr const char* voices =
    R"(<voices><voice actor="Me" speaker="slt"/><manner suffix="_Phone" effects="highpass 300"/>
    <name marker="****" alone="Hey" within="our friend"/><say text="Oqa" as="Oaka"/></voices>)";

class SoundTest : public BakeFixture {
protected:
    double Seconds(const std::string& name) const {
        // Named in full because testing::Test has a Run of its own, which would be found first.
        return std::stod(bake::Run({"sox", "--info", "-D", Output(name)}));
    }

    // Reads the figure out of sox's stat report. Sox prints that to standard error, so this needs
    // Run to return it as well.
    double Peak(const std::string& name, const std::string& from, const std::string& seconds) const {
        const std::string label = "Maximum amplitude:";
        const std::string report = bake::Run({"sox", Output(name), "-n", "trim", from, seconds, "stat"});
        return std::stod(report.substr(report.find(label) + label.size()));
    }
};

TEST_F(SoundTest, LoopsHaveTheirExactLengthAndRingOnIntoTheirStart) {
    Author("Tune.abc", "X:1\nT:Tune\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n%%MIDI program 46\nz3 | z2 c |\n");
    Author("Ring.sox", "at 0.4: synth 0.2 sine 440\nloop 0.5\nlevel -20");
    BakeCleanly();
    // Two bars of 3 beats at 90 a minute last 6 * 60 / 90 = 4 seconds.
    EXPECT_NEAR(Seconds("resources/Tune.ogg"), 4, 0.001);
    // The score opens with rests, so any sound here is the last note ringing on.
    EXPECT_GT(Peak("resources/Tune.ogg", "0", "0.05"), 0.005);
    EXPECT_NEAR(Seconds("resources/Ring.ogg"), 0.5, 0.001);
    // The tone runs from 0.4 to 0.6, so its second half lands at 0 to 0.1. A level of -20 dB is a
    // mean of 0.1, and a sine's peak is 1.41 times that.
    EXPECT_NEAR(Peak("resources/Ring.ogg", "0.02", "0.05"), 0.14, 0.02);
    EXPECT_LT(Peak("resources/Ring.ogg", "0.2", "0.1"), 0.001);
}

// Names are item and line, both from 0. Items count in document order, nested ones included: the
// quest is 3, the items inside it 4 and 5, the last one 6. 1-0 is missing because Puppy has no
// voice, and 4-0 because its text has no words.
TEST_F(SoundTest, ClipsAreNumberedAsTheGameNumbersLines) {
    const std::string scene = R"(<scene>
        <storyItem type="Narator"><line actor="Me">Never played.</line></storyItem>
        <storyItem type="StoryLine"><line actor="Puppy">Wuff.</line><line actor="Me_Phone">Hello.</line></storyItem>
        <storyItem type="TheEnd"/>
        <storyItem type="ChoicesQuest"><question actor="Me">Well?</question><answer>Yes</answer>
          <storyItem><line actor="Me">...</line></storyItem><storyItem><line actor="Me">No.</line></storyItem>
        </storyItem>
        <storyItem type="StoryLine"><line actor="Me">-Bye.</line></storyItem></scene>)";
    Author("Audio/Voices.xml", voices);
    Author("XML/1/_usa/scene_1.xml", scene);
    Author("XML/3/_usa/scene_25a.xml", scene);
    BakeCleanly();
    for (const char* package : {"resources/Packed/scene_1", "server/Assets/Android/Chapter_3/scene_25a"}) {
        EXPECT_THAT(Entries(package), ElementsAre("0-0.ogg", "1-1.ogg", "3-0.ogg", "5-0.ogg", "6-0.ogg"));
    }
}

TEST(CastTest, ReadsRoundMarkers) {
    const Source table{"Voices.xml", "Voices.xml", voices};
    const Cast cast(table);
    // The marker goes along with the punctuation that sets it off, turns into "Hey" when nothing
    // else is left, and into "our friend" where the sentence needs it.
    const std::pair<const char*, const char*> readings[] = {
        {"#How does it feel, ****?#", "How does it feel?"},
        {"****! You came.", "You came."},
        {"Stay close, ****, and wait.", "Stay close, and wait."},
        {"Well... ****, she answered.", "Well... she answered."},
        {"****.", "Hey."},
        {"It is for ****, from <b>Oqa</b>.", "It is for our friend, from Oaka."},
    };
    for (const auto& [text, words] : readings) EXPECT_EQ(cast.Read("Me", text).value().words, words);
}

}  // namespace
}  // namespace bake
