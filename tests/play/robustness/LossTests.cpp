/*
 * Checks that saved progress outlives kills, damaged files, a full disk, a folder that is lost or
 * can't be written, and a second copy of the game. The kill test plays at random from a seed and
 * compares the lasting values before the last command, at death and after a restart. PlayersFiles
 * first plays a profile into a known state and keeps the bytes of its files in memory. Its tests
 * then spoil the folder, mostly play the same rounds again, and compare the files with those
 * bytes. Files are changed by hand mainly between runs, since a running game may write them too.
 */
#include <array>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/Resources.h"
#include "engine/core/Xml.h"
#include "engine/net/Package.h"
#include "play/robustness/Monkey.h"
#include "support/Reader.h"
#include "support/SmallDisk.h"

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

namespace tests {
namespace {

using Files = std::map<fs::path, std::string>;

// Keys are relative to the data folder, such as "Host/Notifications.json", so that they match the
// names the tests use. Folders are left out, and so are files directly inside one called Logs. An
// unreadable file makes value() throw, so it can't quietly drop out of a comparison.
Files FilesOf(const Player& player) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(player.data.Path())) {
        if (!entry.is_regular_file() || entry.path().parent_path().filename() == "Logs") continue;
        files[entry.path().lexically_relative(player.data.Path())] = engine::ReadFile(entry.path()).value();
    }
    return files;
}

/// The files besides the preferences, which count the runs.
Files WithoutPreferences(Files files) {
    files.erase("prefs.json");
    files.erase("prefs.json.good");
    return files;
}

/// Names each file that differs.
void ExpectTheSameFiles(const Files& after, const Files& before) {
    for (const auto& [name, bytes] : before) {
        const auto found = after.find(name);
        EXPECT_TRUE(found != after.end() && found->second == bytes) << name << " differs or is lost";
    }
    // The loop above walks the old names and can't notice a file that exists only afterwards.
    for (const auto& [name, bytes] : after) EXPECT_TRUE(before.contains(name)) << name << " is new";
}

/// The saved values that play never takes back.
Json LastingValues(const Player& player) {
    Json lasting;
    // This throws when the preferences are absent or cut short. Called right after a kill, it
    // therefore also checks that the kill left a whole prefs.json.
    const Json saved = Json::parse(engine::ReadFile(player.data.Path() / "prefs.json").value());
    for (const auto& [key, value] : saved.items()) {
        for (const char* start :
             {"Quenby_Finished_", "Quenby_Clothes_", "Quenby_Avatar", "Quenby_myname", "Quenby_Coins"}) {
            if (key.starts_with(start)) lasting[key] = value;
        }
    }
    return lasting;
}

// After random play the right bytes aren't known, so each file is only asked to parse as its kind.
void ExpectEveryFileToRead(const Player& player) {
    for (const auto& [name, bytes] : FilesOf(player)) {
        SCOPED_TRACE(name);
        // A file set aside as damaged would mean that the kill had spoiled it.
        EXPECT_NE(name.extension(), ".damaged");
        // A kill may cut a temporary file short, so its content is not held to anything.
        if (name.extension() == ".tmp") continue;
        // A good copy is judged by the name beneath: "Clothes.xml.good" has the stem "Clothes.xml"
        // and so counts as ".xml".
        const fs::path kind = name.extension() == ".good" ? name.stem().extension() : name.extension();
        if (kind == ".json") {
            EXPECT_TRUE(Json::accept(bytes));
        }
        if (kind == ".xml") {
            EXPECT_NO_THROW(engine::ParseXml(bytes, name.string()));
        }
        // Packages are known by their first two bytes, whatever the file is called.
        if (bytes.starts_with("PK")) {
            EXPECT_TRUE(engine::Package::IsWhole(bytes, name.string()));
        }
    }
}

void OpenFromMenu(Player& player, std::string_view button, std::string_view screen) {
    player.WaitForScreen("MainMenu");
    player.Tap(button);
    player.WaitForScreen(screen);
    player.Wait(0.5);
}

void OpenChapterTwoToDownload(Player& player) {
    player.Preset("Finished_1", "End");
    player.Preset("ChapterStatus_1", 0);
    player.Preset("VoiceOverEnabled", 1);
    player.Preset("VoiceOverOn", 1);
    player.Start();
    Reader(player).OpenStory();
}

TEST(Loss, AGameThatIsKilledAnywhereStartsAgainWithAllThatItSaved) {
    // The remainder by three picks the scene of the kill: 0 the story, 1 the editor, 2 the
    // download of chapter two. The default of 18 gives six of each. The seed fixes what is drawn
    // from the generator, the monkey's own seed included.
    const int kills = FromEnvironment("QUENBY_KILLS", 18);
    engine::Random::Generator chance(FromEnvironment("QUENBY_SEED", 0));
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        Player player;
        Monkey monkey(player, chance.Below(1000000));
        std::string last;
        if (kill % 3 == 2) {
            player.SkipFirstRun();
            OpenChapterTwoToDownload(player);
            last = "wait 5";
        } else {
            monkey.PresetSomewhere();
            monkey.Start();
            kill % 3 == 0 ? Reader(player).OpenStory()
                          : OpenFromMenu(player, "ButtonEditor", "EditorCharacter");
            for (int actions = chance.Below(40); actions > 0; --actions) monkey.Act();
            // Kill 0 pauses, kill 1 taps ButtonOk, kill 3 leaves the choice to the monkey, and
            // kill 4 pauses again, because even numbers are tested first.
            last = kill % 2 == 0 ? "pause" : kill % 3 == 1 ? "tap ButtonOk" : monkey.Choose();
        }
        const Json before = LastingValues(player);
        // The delay is drawn anew each time, below 40 ms for the download and below 6 ms
        // otherwise, so that kills land at different moments of the last command.
        player.KillDuring(last, std::chrono::microseconds(chance.Below(kill % 3 == 2 ? 40000 : 6000)));
        const Json atDeath = LastingValues(player);
        // Only the keys are compared here, as the last command may rightly have changed a value.
        // After the restart the values themselves must equal those at death.
        for (const auto& [key, value] : before.items()) EXPECT_TRUE(atDeath.contains(key)) << key;

        player.Start();
        player.WaitUntil("the menu", [&] { return player.CanTap("PlayBtn"); });
        ExpectEveryFileToRead(player);
        const Json after = LastingValues(player);
        // A key that is gone reads as null, so a lost value fails here just as a changed one does.
        for (const auto& [key, value] : atDeath.items()) EXPECT_EQ(after.value(key, Json()), value) << key;
    }
}

/// Visits every screen that keeps a file, and leaves from the middle of a chat.
void MakeRounds(Player& player) {
    OpenFromMenu(player, "ButtonEditor", "EditorCharacter");
    player.Tap("ButtonOk");
    OpenFromMenu(player, "ButtonBlog", "BlogScene");
    player.Tap("ButtonBack");
    Reader(player).OpenStory();
    player.WaitForScreen("ChatApp");
    // A chat can stand at a plain next button or at a choice, so either one shows that it is
    // ready.
    player.WaitUntil("the chat", [&] { return player.CanTap("ButtonNext") || player.CanTap("Answer_0"); });
    player.Wait(1);
}

/// The chapter notification that waits to be shown.
constexpr std::string_view pendingNotification =
    R"({"1112332":{"due":"2099-01-01T00:00:00Z","text":"The next chapter is open"}})"
    "\n";

class PlayersFiles : public testing::Test {
protected:
    // Two runs are needed. The first makes the files, which are then edited while the game is
    // closed, and the second has the game load and save them with the edits. Presets and the
    // waiting notification come before the first Start.
    PlayersFiles() {
        player.SkipFirstRun();
        player.Preset("Coins", 77);
        player.data.Write("Host/Notifications.json", pendingNotification);
        Reader(player).PresetPosition(0, 4);
        player.Start();
        MakeRounds(player);
        player.Quit();
        EarnSomething();
        player.Start();
        MakeRounds(player);
        player.Quit();
        whole = FilesOf(player);
        // If the second run had made the files anew, the earned values would be gone, and
        // comparing with whole could no longer tell a recovered file from a fresh one.
        for (const auto& [name, made, earned] : earnings)
            EXPECT_THAT(whole.at(name), HasSubstr(earned)) << name;
    }

    /// What play would have earned by now, so that a file made anew is not the one saved.
    static constexpr std::array<std::array<std::string_view, 3>, 4> earnings{{
        {"Unlocks.xml", R"(<Dresses id="2">0<)", R"(<Dresses id="2">1<)"},
        {"Clothes.xml", "<Color>#FFFFFF<", "<Color>#E04C7C<"},
        {"BlogState.xml", "<likes>250<", "<likes>251<"},
        {"scene_5.json", R"("messagesCount":1})", R"("messagesCount":2})"},
    }};

    // Replaces the first match in each file and in its good copy, so 250 likes become 251 in both.
    // A good copy that is absent or empty is passed over, but the file itself must hold the text.
    // ASSERT returns from the function, so it can't stand directly in the constructor.
    void EarnSomething() const {
        for (const auto& [name, made, earned] : earnings) {
            for (const std::string& file : {std::string(name), std::string(name) + ".good"}) {
                std::string bytes = engine::ReadFile(player.data.Path() / file).value_or("");
                if (file.ends_with(".good") && bytes.empty()) continue;
                ASSERT_NE(bytes.find(made), std::string::npos) << file;
                player.data.Write(file, bytes.replace(bytes.find(made), made.size(), earned));
            }
        }
    }

    // Empties the folder without removing it, because it may be the mount point of a small disk.
    // Whatever an earlier round set aside goes too. The game must not be running.
    void Restore() {
        for (const auto& entry : fs::directory_iterator(player.data.Path())) fs::remove_all(entry.path());
        for (const auto& [name, bytes] : whole) player.data.Write(name.string(), bytes);
    }

    /// Changes the name and the dress, and leaves the editor.
    void ChangeTheLook() {
        OpenFromMenu(player, "ButtonEditor", "EditorCharacter");
        player.Tap("ButtonName");
        player.Type("Input", "Unsaved");
        player.Tap("ButtonYes");
        for (const char* path : {"ButtonClothes", "Dresses/Content/2", "ButtonCloseClothes", "ButtonOk"}) {
            player.Tap(path);
        }
    }

    // Value gives the match as a bool and records no failure, so it can be polled while a notice
    // is still to come.
    bool IsTold(std::string_view words) { return Value(player.Texts(), Contains(HasSubstr(words))); }

    // The caller must already have made saving impossible. The comparison then includes the
    // preferences and their run count, since not one write may have got through.
    void ExpectToPlayOnAndToBeToldThatNothingIsSaved(std::string_view why) {
        player.Start();
        player.WaitForScreen("MainMenu");
        ChangeTheLook();
        player.WaitUntil("the notice", [&] { return IsTold("couldn't be saved"); });
        EXPECT_TRUE(IsTold(why));
        MakeRounds(player);
        player.Quit();
        EXPECT_EQ(FilesOf(player), whole);
    }

    Player player;
    Files whole;
};

// Each file name gets a fixture of its own, with its two runs, and the damages then share it by
// way of Restore.
class DamagedFile : public PlayersFiles, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedFile, ComesBackFromItsLastGoodCopyAndHarmsNeitherPlayNorTheOtherFiles) {
    const std::string& bytes = whole.at(GetParam());
    const std::optional<std::string> folder;
    // The file is cut in half, emptied, filled with bytes that never occur in UTF-8, and, for the
    // empty optional, replaced by a folder.
    for (const std::optional<std::string>& damage :
         {std::optional(bytes.substr(0, bytes.size() / 2)), std::optional(std::string()),
          std::optional(std::string(300, '\xfe')), folder}) {
        SCOPED_TRACE(damage ? damage->size() : -1);
        Restore();
        if (damage) {
            player.data.Write(GetParam(), *damage);
        } else {
            fs::remove(player.data.Path() / GetParam());
            // The folder has something in it, so a plain remove can't clear it out of the way.
            fs::create_directories(player.data.Path() / GetParam() / "in the way");
        }
        player.Start();
        MakeRounds(player);
        player.Quit();

        EXPECT_EQ(player.Saved("Coins"), 77);
        const Files after = FilesOf(player);
        // Preferences count the runs and so can't come back byte for byte. The coins above speak
        // for them, and the prefix covers the good copy as well.
        if (!std::string_view(GetParam()).starts_with("prefs.json")) {
            EXPECT_EQ(after.at(GetParam()), bytes);
        }
        for (const char* other :
             {"Clothes.xml", "Unlocks.xml", "BlogState.xml", "scene_5.json", "Host/Notifications.json"}) {
            // With a string_view on one side the characters are compared. Two char pointers would
            // be compared by address.
            if (other != std::string_view(GetParam())) {
                EXPECT_EQ(after.at(other), whole.at(other)) << other;
            }
        }
    }
}

// Good copies are damaged too, since losing the spare must not harm the file it stands for.
INSTANTIATE_TEST_SUITE_P(Each, DamagedFile,
                         testing::Values("prefs.json", "prefs.json.good", "Clothes.xml", "Unlocks.xml",
                                         "BlogState.xml", "scene_5.json", "Host/Notifications.json",
                                         "Clothes.xml.good"));

TEST_F(PlayersFiles, ThePlayerIsToldOfOneThatWasSetAside) {
    player.data.Write("Clothes.xml", "junk");
    player.Start();
    OpenFromMenu(player, "ButtonEditor", "EditorCharacter");
    player.WaitUntil("the notice", [&] { return IsTold("set aside"); });
    // The bytes are kept under the new name, so setting a file aside does not throw it away.
    EXPECT_EQ(FilesOf(player).at("Clothes.xml.damaged"), "junk");
}

TEST_F(PlayersFiles, AFolderInAFilesPlaceIsSetAsideAndSavingGoesOn) {
    fs::remove(player.data.Path() / "Host/Notifications.json");
    fs::create_directories(player.data.Path() / "Host/Notifications.json/in the way");
    player.Start();
    OpenFromMenu(player, "ButtonEditor", "EditorCharacter");
    player.WaitUntil("the notice", [&] { return IsTold("set aside"); });
    player.Tap("ButtonOk");
    // A failed save would need time to show its notice, so the check that there is none comes
    // after a wait.
    player.Wait(7);
    EXPECT_FALSE(IsTold("couldn't be saved"));
    EXPECT_TRUE(fs::is_regular_file(player.data.Path() / "Host/Notifications.json"));
    // The folder is moved with what was in it, while a regular file takes its old place.
    EXPECT_TRUE(fs::exists(player.data.Path() / "Host/Notifications.json.damaged/in the way"));
}

TEST_F(PlayersFiles, StayWholeOnAFullDisk) {
    // A file size limit of zero makes writes to regular files fail. The signal that comes with it
    // would end the process, so it is ignored, which carries over through exec. The last "sh"
    // becomes $0, and the game's own command line follows as "$@".
    player.launcher = {"sh", "-c", "trap '' XFSZ; ulimit -f 0; exec \"$@\"", "sh"};
    ExpectToPlayOnAndToBeToldThatNothingIsSaved("free space");
}

TEST_F(PlayersFiles, AreWrittenOnceThereIsRoomAgainAndTheNoticeThenGoes) {
    if (!SmallDisk::CanMount()) GTEST_SKIP() << "mounting a small disk needs root";
    const SmallDisk disk(player.data.Path());
    // The mounted disk hides the files beneath it, so the saved profile is written again onto the
    // new, empty one.
    Restore();
    player.Start();
    player.WaitForScreen("MainMenu");
    disk.Fill();
    ChangeTheLook();
    player.WaitUntil("the notice", [&] { return IsTold("free space"); });
    disk.Free();
    // The player changes nothing more once there is room, so the look changed earlier has to be
    // what gets written.
    player.Do("pause");
    player.Do("resume");
    player.WaitUntil(
        "the notice to go", [&] { return !player.Sees("StorageNotice/Notice/Text"); }, 2);
    // Killed and not quit, so that a save on the way out can't stand in for the one that should
    // already have happened.
    player.Kill();
    EXPECT_EQ(player.Saved("myname"), "Unsaved");
    EXPECT_NE(FilesOf(player).at("Clothes.xml"), whole.at("Clothes.xml"));
    EXPECT_EQ(FilesOf(player).at("Clothes.xml.good"), FilesOf(player).at("Clothes.xml"));
}

TEST_F(PlayersFiles, AreWrittenAgainIntoAFolderThatWasLostAndItStaysLocked) {
    Restore();
    player.Start();
    MakeRounds(player);
    // The folder goes while the game is running, so what is saved in it again must come from the
    // game itself and not from the disk.
    fs::remove_all(player.data.Path());
    player.WaitUntil("the notice", [&] { return IsTold("saved in it again"); });
    // A second copy must still be turned away, although anything that marked the folder as taken
    // was deleted with it. Errors are joined to the output, so the message is found on either
    // stream.
    Process second({"sh", "-c", "exec \"$@\" 2>&1", "sh", engine::ProgramFolder() / "quenby-drive",
                    "--data-dir", player.data.Path()});
    EXPECT_THAT(second.ReadLine().value_or(""), HasSubstr("another copy is already running"));
    EXPECT_NE(second.Finish(), 0);
    player.Quit();
    EXPECT_EQ(player.Saved("Coins"), 77);
    // The event log is only ever appended to, and starts again.
    Files before = WithoutPreferences(whole), after = WithoutPreferences(FilesOf(player));
    before.erase("Host/Events.jsonl");
    after.erase("Host/Events.jsonl");
    ExpectTheSameFiles(after, before);
}

TEST_F(PlayersFiles, StayWholeInAFolderThatCannotBeWritten) {
    // The recursive walk does not yield the folder itself, so its own permission is changed
    // separately. Without that, files could still be made or renamed directly in it.
    const auto setWritable = [this](fs::perm_options how) {
        for (const auto& entry : fs::recursive_directory_iterator(player.data.Path())) {
            fs::permissions(entry.path(), fs::perms::owner_write, how);
        }
        fs::permissions(player.data.Path(), fs::perms::owner_write, how);
    };
    // Root passes over write permissions by a capability. Dropping that from the bounding set
    // before the game is executed makes the permissions count for it as well.
    if (geteuid() == 0) player.launcher = {"setpriv", "--bounding-set=-dac_override"};
    setWritable(fs::perm_options::remove);
    ExpectToPlayOnAndToBeToldThatNothingIsSaved("can't be written");
    // Gives the permission back, without which an ordinary user could not delete the files inside.
    setWritable(fs::perm_options::add);
}

TEST(Loss, AFreshFolderThatCannotBeWrittenIsToldAsSuch) {
    Player player;
    player.SkipFirstRun();
    // Comes after SkipFirstRun, which prepares the profile, and before Start, so that the game
    // never has a writable folder.
    fs::permissions(player.data.Path(), fs::perms::owner_write, fs::perm_options::remove);
    if (geteuid() == 0) player.launcher = {"setpriv", "--bounding-set=-dac_override"};
    player.Start();
    const auto isTold = [&](std::string_view words) {
        return Value(player.Texts(), Contains(HasSubstr(words)));
    };
    player.WaitUntil("the notice", [&] { return isTold("couldn't be saved"); });
    EXPECT_TRUE(isTold("the game's folder can't be written to"));
    player.Quit();
    // Not even the subfolder may have been made, which shows that the permission really held.
    EXPECT_FALSE(fs::exists(player.data.Path() / "Host"));
    fs::permissions(player.data.Path(), fs::perms::owner_write, fs::perm_options::add);
}

TEST(Loss, ASecondCopyOnTheSameFolderSaysSoAndLeaves) {
    Player first;
    first.Start();
    // The shell hands over to the game by exec, so the exit status checked below is the game's
    // own.
    Process second({"sh", "-c", "exec \"$@\" 2>&1", "sh", engine::ProgramFolder() / "quenby-drive",
                    "--data-dir", first.data.Path()});
    EXPECT_THAT(second.ReadLine().value_or(""), HasSubstr("another copy is already running"));
    EXPECT_NE(second.Finish(), 0);
    // Turning the second copy away must not disturb the first, which still has to reach its menu.
    first.WaitForScreen("MainMenu");
}

}  // namespace
}  // namespace tests
