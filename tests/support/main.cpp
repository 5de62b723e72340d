#include <gmock/gmock.h>

#include "engine/core/Fault.h"

namespace {

/// Fails a test that leaves a fault behind. One that expects a fault takes it with `Faults::Take`.
class FaultWatch final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& fault : engine::Faults::Take())
            ADD_FAILURE() << "Unexpected fault: " << fault;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FaultWatch);
    return RUN_ALL_TESTS();
}
