/*
 * Exercises how player data reaches the disk and survives failed writes, kills, damage, planted
 * links and lost folders. The tests act through the engine's classes, then read the files directly
 * to see what really landed. Preferences and PlayerFile keep the wanted contents in memory, so a
 * failed write can be made again later. A PlayerFile::Step gathers several writes and carries them
 * out together when it closes, with a journal that the next start can finish. Beside a file may
 * stand a .good copy to fall back on and a .damaged one that was set aside.
 */
#include <csignal>
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>

#include "engine/core/DataFolder.h"
#include "engine/core/DurableFile.h"
#include "engine/core/Journal.h"
#include "engine/core/PlayerFile.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/core/Xml.h"
#include "support/SmallDisk.h"
#include "support/StoryTest.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

using namespace testing;
using tests::FaultOf;
using Storage = tests::StoryTest;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    // Lowers the soft limit on file size for the whole process, test output to files included. The
    // hard limit stays as it was, so the destructor can raise the soft one again without
    // privileges.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tiny{4, before.rlim_max};
        // A write past the limit raises SIGXFSZ, which ends the process by default. Once the
        // signal is ignored the write fails with EFBIG instead, so this comes before the limit is
        // set.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before;
};

TEST_F(Storage, AFolderThatAnotherCopyHoldsIsRefused) {
    // flock belongs to the open file description, not to the process, so this second descriptor
    // competes with the engine's lock just as another running copy would.
    const int other = open(data.Path().c_str(), O_RDONLY);
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
    DataFolder::Close();
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_THAT(FaultOf([&] { DataFolder::Open(data.Path()); }), HasSubstr("another copy"));
    // Closing the only descriptor gives up its lock, so the folder can be opened again.
    close(other);
    EXPECT_NO_THROW(DataFolder::Open(data.Path()));
}

TEST_F(Storage, NamesCannotLeaveTheFolder) {
    // The third name starts inside the folder and still climbs out, so the whole path has to be
    // judged and not just its first part.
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
        // The text has 12 bytes against a limit of 4, so success here means that unchanged
        // contents are not written again.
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

TEST_F(Storage, AFailedWriteIsMadeAgainAtTheNextSavePoint) {
    const PlayerFile file("note.txt");
    Preferences::SetInt("coins", 5);
    {
        const FullDisk full;
        EXPECT_FALSE(file.Write("the position"));
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_THAT(PlayerFile::FailedWrites(), ElementsAre("note.txt", "prefs.json"));
    // Saving the preferences is a save point for the other files too: it also writes note.txt,
    // whose contents were kept from the failed attempt.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(ReadFile(file.Path()), "the position");
    EXPECT_EQ(ReadFile(data.Path() / "note.txt.good"), "the position");
    EXPECT_THAT(PlayerFile::FailedWrites(), IsEmpty());
}

TEST_F(Storage, AStepIsWrittenAllTogetherWhenItClosesAndIsSeenAtOnce) {
    const PlayerFile note("note.txt"), gone("gone.txt"), other("Chat/other.json");
    note.Write("the old note");
    gone.Write("to be removed");
    Preferences::SetInt("coins", 20);
    Preferences::Save();
    {
        // Until this goes out of scope, reads through PlayerFile see the new state while the
        // folder keeps the old one.
        const PlayerFile::Step step;
        Preferences::SetInt("coins", 5);
        Preferences::Save();
        note.Write("the new note");
        gone.Remove();
        {
            const PlayerFile::Step inner;
            other.Write("{}");
        }
        EXPECT_EQ(note.Load([](const std::string& text) { return text; }), "the new note");
        EXPECT_FALSE(gone.Exists());
        EXPECT_EQ(ReadFile(note.Path()), "the old note") << "nothing is written before the step closes";
        EXPECT_FALSE(fs::exists(other.Path()));
        EXPECT_THAT(ReadFile(data.Path() / "prefs.json"), Optional(HasSubstr("20")));
    }
    EXPECT_EQ(ReadFile(note.Path()), "the new note");
    EXPECT_EQ(ReadFile(data.Path() / "note.txt.good"), "the new note");
    EXPECT_EQ(ReadFile(other.Path()), "{}");
    EXPECT_FALSE(gone.Exists());
    // Load replaces the values in memory, so the 5 must come from the disk.
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    EXPECT_FALSE(fs::exists(data.Path() / "Step.journal"));
}

TEST_F(Storage, AJournalThatAKillLeftIsFinishedAtTheNextStartAndADamagedOneChangesNothing) {
    const PlayerFile note("note.txt"), gone("gone.txt");
    note.Write("the old note");
    gone.Write("to be removed");
    // An entry without contents stands for a removal. The line break that ends the note must
    // survive the journal's own line-based form.
    data.Write("Step.journal", Journal::Write({{"note.txt", "the new note\n"}, {"gone.txt", std::nullopt}}));
    PlayerFile::FinishStep();
    EXPECT_EQ(ReadFile(note.Path()), "the new note\n");
    EXPECT_EQ(ReadFile(data.Path() / "note.txt.good"), "the new note\n");
    EXPECT_FALSE(gone.Exists());
    EXPECT_FALSE(fs::exists(data.Path() / "Step.journal"));

    const std::string whole = Journal::Write({{"note.txt", "a newer note"}, {"other.txt", "x"}});
    // Two are cut short, one is made by hand, and the last is well formed but names a file outside
    // the folder. Its entry for note.txt is not applied either: a journal counts as a whole or not
    // at all, and a rejected one is kept under another name.
    for (const std::string& damaged :
         {whole.substr(0, whole.size() - 2), whole.substr(0, 20),
          std::string("step\nwrite 999 note.txt\nx\nend\n"),
          Journal::Write({{"../outside.txt", "x"}, {"note.txt", "a newer note"}})}) {
        SCOPED_TRACE(damaged);
        data.Write("Step.journal", damaged);
        PlayerFile::FinishStep();
        EXPECT_EQ(ReadFile(note.Path()), "the new note\n");
        EXPECT_FALSE(fs::exists(data.Path() / "other.txt"));
        EXPECT_EQ(ReadFile(data.Path() / "Step.journal.damaged"), damaged);
    }
}

TEST_F(Storage, AStepThatCannotBeWrittenIsMadeAgainWithWhatWasWrittenAfterIt) {
    const PlayerFile note("note.txt"), other("other.txt");
    {
        // The step fails as it closes, and so does the single write after it. What is still to be
        // written is kept file by file: the later text for note.txt replaces the step's, while
        // other.txt keeps what the step gave it.
        const FullDisk full;
        {
            const PlayerFile::Step step;
            note.Write("the step's note");
            other.Write("the step's other");
        }
        EXPECT_FALSE(note.Write("a later note"));
        EXPECT_EQ(note.Load([](const std::string& text) { return text; }), "a later note");
    }
    EXPECT_THAT(PlayerFile::FailedWrites(), ElementsAre("note.txt", "other.txt"));
    EXPECT_TRUE(PlayerFile::WriteAgain());
    EXPECT_EQ(ReadFile(note.Path()), "a later note");
    EXPECT_EQ(ReadFile(other.Path()), "the step's other");
    EXPECT_FALSE(fs::exists(data.Path() / "Step.journal"));
}

TEST_F(Storage, TheTemporaryFileIsMadeAnewAndNoLinkIsWrittenThrough) {
    const tests::TempFolder elsewhere;
    const fs::path outside = elsewhere.Write("outside.txt", "untouched");
    // Opening an existing temporary file for writing would follow the symbolic link, or change the
    // contents shared with the hard link. In the last row the link is the preferences file itself,
    // which must be replaced and not written through.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> plant;
    } plants[] = {
        {"prefs.json.tmp", [&](const fs::path& at) { fs::create_symlink(outside, at); }},
        {"prefs.json.tmp", [&](const fs::path& at) { fs::create_hard_link(outside, at); }},
        {"prefs.json", [&](const fs::path& at) { fs::create_symlink(outside, at); }},
    };
    int coins = 0;
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(coins);
        fs::remove(data.Path() / name);
        plant(data.Path() / name);
        // A new number each round gives Save something to write and tells this round's file from
        // the one before.
        Preferences::SetInt("coins", ++coins);
        EXPECT_TRUE(Preferences::Save());
        EXPECT_EQ(ReadFile(outside), "untouched");
        EXPECT_FALSE(fs::is_symlink(data.Path() / "prefs.json"));
        EXPECT_THAT(ReadFile(data.Path() / "prefs.json"), Optional(HasSubstr(std::to_string(coins))));
    }
}

/// Everything below the folder, as names.
std::vector<std::string> Contents(const fs::path& folder) {
    std::vector<std::string> names;
    // Folders are listed as well as files, so a folder made on the far side of a link shows up
    // even when the write fails after it.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().lexically_relative(folder).string());
    }
    return names;
}

TEST_F(Storage, NothingIsWrittenThroughALinkAtAFolderOnTheFilesPath) {
    const tests::TempFolder elsewhere;
    fs::create_directories(data.Path() / "a");
    // The links stand at the first folder of a path and at a deeper one; the last points to a
    // folder that does not exist, which making the folders of the path could bring into being.
    const struct {
        const char* link;
        fs::path target;
        const char* file;
    } plants[] = {
        {"OutfitCapture", elsewhere.Path(), "OutfitCapture/1.png"},
        {"a/b", elsewhere.Path(), "a/b/c/2.png"},
        {"Gone", elsewhere.Path() / "made", "Gone/3.png"},
    };
    for (const auto& [link, target, file] : plants) {
        SCOPED_TRACE(file);
        fs::create_symlink(target, data.Path() / link);
        std::error_code error;
        EXPECT_FALSE(DurableFile(file).Write("a picture", error));
        EXPECT_TRUE(error);
        EXPECT_THAT(Contents(elsewhere.Path()), IsEmpty());
        EXPECT_TRUE(fs::is_symlink(data.Path() / link));
    }
    // The real folder that holds the link still takes new subfolders.
    EXPECT_TRUE(DurableFile("a/c/4.png").Write("a picture"));
    EXPECT_EQ(ReadFile(data.Path() / "a/c/4.png"), "a picture");
}

/// Each way that a data folder can be lost while the game runs; false when this one cannot be tried here.
using Loss = std::function<bool(const fs::path& folder)>;

TEST_F(Storage, ALostDataFolderIsMadeAgainWithAllThatTheGameHoldsAndStaysLocked) {
    const tests::TempFolder elsewhere;
    // Filled only in the unmounted round, and only where mounting is possible; otherwise that loss
    // answers false and the round is skipped.
    std::optional<tests::SmallDisk> disk;
    const struct {
        const char* how;
        Loss lose;
    } losses[] = {
        {"removed", [](const fs::path& folder) { return fs::remove_all(folder) > 0; }},
        {"moved away",
         [&](const fs::path& folder) {
             fs::rename(folder, elsewhere.Path() / "moved");
             return true;
         }},
        {"unmounted",
         [&](const fs::path&) {
             const bool wasMounted = disk.has_value();
             disk.reset();
             return wasMounted;
         }},
    };
    for (const auto& [how, lose] : losses) {
        SCOPED_TRACE(how);
        const fs::path folder = data.Path() / how;
        // The disk has to be mounted before the folder is opened, or the engine would hold the
        // folder beneath it.
        if (std::string_view(how) == "unmounted" && tests::SmallDisk::CanMount()) disk.emplace(folder);
        DataFolder::Open(folder);
        Preferences::Load();
        Preferences::SetInt("coins", 7);
        Preferences::Save();
        // This object is gone at once, so KeepFolder has to restore the file from contents that
        // are held outside it.
        PlayerFile("Host/Notifications.json").Write("{}");
        // The count runs on through the rounds, so only its growth is checked.
        const int lossesBefore = PlayerFile::FolderLosses();
        if (!lose(folder)) continue;

        PlayerFile::KeepFolder();
        EXPECT_EQ(PlayerFile::FolderLosses(), lossesBefore + 1);
        for (const char* name : {"prefs.json", "prefs.json.good", "Host/Notifications.json"}) {
            EXPECT_TRUE(fs::exists(folder / name)) << name;
        }
        // The folder now at this path is a different one, which the old lock does not cover; a
        // refusal here shows that the lock was taken again.
        const int other = open(folder.c_str(), O_RDONLY);
        EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
        close(other);
    }
}

TEST_F(Storage, PreferencesWorkInAnUnusableFolderAndAreSavedOnceItIsMended) {
    // A plain file stands where a parent folder is needed, so the data folder cannot be made.
    // Values still change in memory, and the first Save after the file is gone makes the folder
    // and writes them.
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
    // Stays a float although it is whole: GetInt does not convert it and gives the fallback 7.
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
    // The last one is valid JSON, but a list and not an object. Saving before the damage renews
    // the good copy, so each round must bring back its own count and not an older one.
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

TEST_F(Storage, PreferencesThatAreAFolderOrHugeFallBackToTheLastGoodCopy) {
    const std::function<void(const fs::path&)> damages[] = {
        [](const fs::path& file) { fs::create_directories(file / "inside"); },
        [](const fs::path& file) {
            std::ofstream(file) << "{}";
            // Growing a file this way leaves a hole, so 16 GiB take hardly any disk where sparse
            // files are supported. A reader that loaded it all before judging it would need that
            // much memory.
            fs::resize_file(file, std::uintmax_t(16) << 30);
        },
    };
    int coins = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(coins);
        Preferences::SetInt("coins", ++coins);
        Preferences::Save();
        fs::remove_all(data.Path() / "prefs.json");
        // A copy left by the round before would satisfy the check below, and it may be a folder
        // with contents, which plain remove cannot delete.
        fs::remove_all(data.Path() / "prefs.json.damaged");
        damage(data.Path() / "prefs.json");
        Preferences::Load();
        EXPECT_EQ(Preferences::GetInt("coins"), coins);
        EXPECT_TRUE(fs::exists(data.Path() / "prefs.json.damaged"));
        EXPECT_TRUE(fs::is_regular_file(data.Path() / "prefs.json"));
        EXPECT_TRUE(DurableFile::AnySetAside());
        EXPECT_THAT(log.lines, Contains(HasSubstr("prefs.json is damaged")));
    }
}

TEST_F(Storage, AContentFileLargerThanAnyRealOneIsTakenAsDamaged) {
    fs::resize_file(resources.Write("XML/huge.xml", "<a/>"), std::uintmax_t(16) << 30);
    EXPECT_THAT(FaultOf([] { LoadXml("XML/huge"); }), HasSubstr("huge.xml"));
    EXPECT_THAT(log.lines, Contains(HasSubstr("huge.xml: is damaged")));
}

TEST_F(Storage, SettingsAreOverriddenKeyByKeyAndBadFilesAreNamed) {
    resources.Write("Settings.json", R"({"link": "a", "tries": 3})");
    Settings::Load(data.Write("mine.json", R"({"link": "b"})"));
    EXPECT_EQ(Settings::GetString("link"), "b");
    EXPECT_EQ(Settings::GetInt("tries"), 3);
    EXPECT_THAT(FaultOf([] { Settings::GetString("tries"); }), HasSubstr("tries"));
    // The last one is well formed but gives link a number where Settings.json has text; it is
    // refused on loading, not when the key is read.
    for (const char* bad : {"{", "[]", R"({"link": 1})"}) {
        EXPECT_THAT(FaultOf([&] { Settings::Load(data.Write("bad.json", bad)); }), HasSubstr("bad.json"));
    }
    EXPECT_THAT(FaultOf([&] { Settings::Load(data.Path() / "absent.json"); }), HasSubstr("absent.json"));
}

TEST_F(Storage, ARelativePathInTheSettingsIsReadFromTheFolderOfItsFile) {
    resources.Write("Settings.json", R"({"packed": "packed.pem", "given": "", "none": ""})");
    Settings::Load(data.Write("mine/settings.json", R"({"given": "../ca.pem", "absolute": "/etc/ca.pem"})"));
    // A relative path is joined to the folder of the file that set it, and the dots are left in.
    // The key packed comes from Settings.json, so it counts from the resources folder instead.
    EXPECT_EQ(Settings::GetPath("given"), data.Path() / "mine/../ca.pem");
    EXPECT_EQ(Settings::GetPath("absolute"), "/etc/ca.pem");
    EXPECT_EQ(Settings::GetPath("none"), "");
    EXPECT_EQ(Settings::GetPath("packed"), std::filesystem::absolute(resources.Path()) / "packed.pem");
}

}  // namespace
}  // namespace engine
