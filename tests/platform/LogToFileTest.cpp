/*
 * Checks the numbered files into which LogToFile writes the log. Lines logged while its object
 * lives are gathered, WriteLog puts them into the next file, and latestLog in the saved data keeps
 * the last number used. The tests read the files back by number.
 */
#include <thread>

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "platform/logging/LogToFile.h"
#include "story/model/SaveManager.h"
#include "support/HostTest.h"

using namespace engine;
using namespace quenby;
using testing::HasSubstr;
using testing::Not;

namespace {

class LogToFileTest : public tests::HostTest {
protected:
    std::string File(int number) const {
        // A missing file reads as empty, so it shows up as a missing entry.
        return ReadFile(data.Path() / fmt::format("Logs/log_{}.txt", number)).value_or("");
    }
};

TEST_F(LogToFileTest, LinesOfSeveralThreadsArriveWholeAndOnce) {
    constexpr int threadCount = 4, lineCount = 200, fileCount = 5;
    Start(R"(<object name="Log"><LogToFile/></object>)");
    {
        // The threads are joined at the end of this block, so every line is logged before the
        // object goes.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < threadCount; ++thread) {
            threads.emplace_back([thread] {
                for (int line = 0; line < lineCount; ++line)
                    Log::Info(fmt::format("worker {} {}", thread, line));
            });
        }
        // Four files are written while the workers may still be logging, so lines can fall around
        // each change of file.
        for (int file = 1; file < fileCount; ++file) FindComponent<LogToFile>()->WriteLog();
    }
    // Destroying the object writes what is left, which makes the fifth file.
    Find("Log")->DestroyNow();

    std::string all;
    for (int file = 1; file <= fileCount; ++file) all += File(file);
    for (int thread = 0; thread < threadCount; ++thread) {
        for (int line = 0; line < lineCount; ++line) {
            // The line break after the number keeps "worker 1 2" from matching inside "worker 1
            // 20". An equal first and last position then means that the entry occurs exactly once.
            const std::string entry =
                fmt::format("\n\nLOG{:/<33}\nworker {} {}\n{:/<40}", "", thread, line, "");
            ASSERT_NE(all.find(entry), std::string::npos) << entry;
            ASSERT_EQ(all.find(entry), all.rfind(entry)) << entry;
        }
    }
}

TEST_F(LogToFileTest, NumbersGoOnAcrossRunsAndNothingIsWrittenWhileTheLogIsOff) {
    SaveManager::SetInt("latestLog", 6);
    Start(R"(<object name="Log"><LogToFile enableStack="true"/></object>)");
    Log::SetEnabled(false);
    // Nothing is written and no number is used up, which is why the next file is 7.
    FindComponent<LogToFile>()->WriteLog();
    EXPECT_EQ(SaveManager::GetInt("latestLog"), 6);

    Log::SetEnabled(true);
    Log::Warning("a warning");
    Log::Error("an error");
    FindComponent<LogToFile>()->WriteLog();
    // Only the error is kept, followed by its stack.
    EXPECT_THAT(File(7), HasSubstr("an error\nSTACK//"));
    EXPECT_THAT(File(7), Not(HasSubstr("a warning")));
}

}  // namespace
