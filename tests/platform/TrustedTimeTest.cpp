#include <gtest/gtest.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Preferences.h"
#include "platform/model/TrustedTime.h"
#include "story/model/SaveManager.h"
#include "support/TempFolder.h"

using namespace quenby;

namespace {

using engine::DateTime;

class TrustedTimes : public testing::Test {
protected:
    TrustedTimes() {
        engine::DataFolder::Open(data.Path());
        engine::Preferences::Load();
    }
    ~TrustedTimes() override {
        engine::Preferences::Unload();
        engine::DataFolder::Close();
    }

    tests::TempFolder data;
};

TEST_F(TrustedTimes, NeverStepBackNorMoveOnByMoreThanThePlayerSawPass) {
    constexpr std::int64_t day = 24 * 3600, year = 365 * day;
    const DateTime base = DateTime::FromUtc({2030, 1, 1, 12});
    struct Answer {
        std::int64_t server, device, game;
        bool isFirstOfRun = false;
    };
    // Seconds from the base: the server's answer, the device's clock when it came, and the game's time.
    const Answer answers[]{
        {0, 0, 0},
        {5, 5, 5},
        {-2 * day + 10, 10, 5},       // a cache's old page
        {-2 * day + 15, 15, 10},      // while it lasts, time goes on at the server's pace
        {20, 20, 20},                 // the right time again, and no more than passed
        {3620, 25, 3620},             // a jump ahead, with nothing held back, is trusted
        {-2 * day + 3625, 30, 3620},  // back, and the game ends
        // Ten minutes later the right time is back: those ten minutes pass, not two days.
        {4225, 630, 4225, true},
        {-year + 4300, 705, 4225},  // a server a year behind,
        {-year + 4305, 710, 4230},
        {-year + 4305 + day, 710 + day, 4230 + day, true},  // which stays: a day away counts
    };
    for (const auto& [server, device, game, isFirstOfRun] : answers) {
        if (isFirstOfRun) {
            SaveManager::Save();
            engine::Preferences::Load();
        }
        EXPECT_EQ(TrustedTime::Take(base.AddSeconds(server), base.AddSeconds(device)) - base, game)
            << "the answer " << server;
    }
}

}  // namespace
