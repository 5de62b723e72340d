#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>

#include "engine/core/DataFolder.h"
#include "engine/core/DurableFile.h"
#include "engine/core/PlayerFile.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "support/StoryTest.h"

namespace engine {
namespace {

using namespace testing;
using tests::FaultOf;
using Storage = tests::StoryTest;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tiny{4, before.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before;
};

TEST_F(Storage, AFolderThatAnotherCopyHoldsIsRefused) {
    const int other = open(data.Path().c_str(), O_RDONLY);
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
    DataFolder::Close();
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_THAT(FaultOf([&] { DataFolder::Open(data.Path()); }), HasSubstr("another copy"));
    close(other);
    EXPECT_NO_THROW(DataFolder::Open(data.Path()));
}

TEST_F(Storage, NamesCannotLeaveTheFolder) {
    for (const char* name : {"../x", "/etc/x", "a/../../x", ""})
        EXPECT_THROW(DataFolder::File(name), Fault) << name;
    EXPECT_TRUE(DurableFile("a/b.txt").Write("inside"));
    EXPECT_EQ(ReadFile(data.Path() / "a/b.txt"), "inside");
}

TEST_F(Storage, AFailedWriteLeavesTheOldFileAndIsRememberedUntilOneSucceeds) {
    const PlayerFile file("note.txt");
    file.Write("the old text");
    bool wroteSame = false, wroteOther = true;
    {
        const FullDisk full;
        wroteSame = file.Write("the old text");
        wroteOther = file.Write("the new text");
    }
    EXPECT_TRUE(wroteSame);
    EXPECT_FALSE(wroteOther);
    EXPECT_EQ(ReadFile(file.Path()), "the old text");
    EXPECT_THAT(log.lines, Contains(HasSubstr("note.txt")));
    EXPECT_THAT(PlayerFile::FailedWrites(), Contains("note.txt"));
    EXPECT_TRUE(file.Write("the new text"));
    EXPECT_THAT(PlayerFile::FailedWrites(), Not(Contains("note.txt")));
}

TEST_F(Storage, PreferencesWorkInAnUnusableFolderAndAreSavedOnceItIsMended) {
    const auto obstacle = data.Write("blocked", "a file");
    DataFolder::Open(obstacle / "data");
    Preferences::Load();
    Preferences::SetInt("coins", 5);
    EXPECT_FALSE(Preferences::Save());
    std::filesystem::remove(obstacle);
    EXPECT_TRUE(Preferences::Save());
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
}

TEST_F(Storage, PreferencesKeepTheirKindsAndOnlyWhatWasSaved) {
    Preferences::SetInt("int", -1);
    Preferences::SetFloat("whole", 1);
    Preferences::SetFloat("float", 0.3f);
    Preferences::SetString("text", "a\xff\"é");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("unsaved", 1);
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("int"), -1);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1);
    EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.3f);
    EXPECT_EQ(Preferences::GetString("text"), "a\uFFFD\"é");
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST_F(Storage, DamagedPreferencesFallBackToTheLastGoodCopy) {
    int coins = 0;
    for (const char* junk : {"", "{\"coins\": 1", "\x01\xff", "[1]"}) {
        Preferences::SetInt("coins", ++coins);
        Preferences::Save();
        data.Write("prefs.json", junk);
        Preferences::Load();
        EXPECT_EQ(Preferences::GetInt("coins"), coins);
        EXPECT_EQ(ReadFile(data.Path() / "prefs.json.damaged"), junk);
        EXPECT_THAT(ReadFile(data.Path() / "prefs.json"), Optional(HasSubstr("coins")));
    }
}

TEST_F(Storage, SettingsAreOverriddenKeyByKeyAndBadFilesAreNamed) {
    resources.Write("Settings.json", R"({"link": "a", "tries": 3})");
    Settings::Load(data.Write("mine.json", R"({"link": "b"})"));
    EXPECT_EQ(Settings::GetString("link"), "b");
    EXPECT_EQ(Settings::GetInt("tries"), 3);
    EXPECT_THAT(FaultOf([] { Settings::GetString("tries"); }), HasSubstr("tries"));
    for (const char* bad : {"{", "[]", R"({"link": 1})"}) {
        EXPECT_THAT(FaultOf([&] { Settings::Load(data.Write("bad.json", bad)); }), HasSubstr("bad.json"));
    }
    EXPECT_THAT(FaultOf([&] { Settings::Load(data.Path() / "absent.json"); }), HasSubstr("absent.json"));
}

}  // namespace
}  // namespace engine
