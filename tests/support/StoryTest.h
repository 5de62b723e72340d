#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/core/Fault.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tests {

/// A fresh installation: empty resource and data folders, no preferences, no story, the language "_usa".
class StoryTest : public testing::Test {
protected:
    StoryTest();
    ~StoryTest() override;

    /// Writes a resource under XML/.
    void WriteXml(const std::string& name, std::string_view content) const;
    /// Writes an index of locked chapters numbered from 1, each given as its scenes' ids with spaces between.
    void WriteStory(const std::vector<std::string>& chapters) const;
    /// Forgets whatever was not saved, and loads the story as the next run would.
    void Restart() const;

    TempFolder resources, data;
    LogCapture log;
};

/// The text of the `Fault` that the call throws.
template <class Call>
std::string FaultOf(Call call) {
    try {
        call();
    } catch (const engine::Fault& fault) {
        return fault.what();
    }
    return "no fault";
}

}  // namespace tests
