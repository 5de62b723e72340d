#include <cstdlib>
#include <iostream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "support/Process.h"

namespace {

/// Fails a test that leaves a fault behind. One that expects a fault takes it with `Faults::Take`.
class FaultWatch final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& fault : engine::Faults::Take())
            ADD_FAILURE() << "Unexpected fault: " << fault;
    }
};

/// The game keeps its state in statics, so when several tests are asked for, each gets a process of its own.
class Isolation final : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() < 2) return;
        int failed = 0;
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                if (test.should_run() && !Passes(fmt::format("{}.{}", suite.name(), test.name()))) ++failed;
            }
        }
        std::cout << fmt::format("{} passed, {} failed", tests.test_to_run_count() - failed, failed)
                  << std::endl;
        std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    static bool Passes(const std::string& name) {
        tests::Process run({engine::ProgramFolder() / "quenby-tests", "--gtest_filter=" + name});
        std::string output;
        while (const auto line = run.ReadLine()) output += *line + '\n';
        const bool passed = run.Finish() == 0;
        std::cout << (passed ? "[       OK ] " : output + "[  FAILED  ] ") << name << std::endl;
        return passed;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FaultWatch);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return RUN_ALL_TESTS();
}
