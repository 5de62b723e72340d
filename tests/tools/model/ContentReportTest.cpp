#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "tools/model/ContentReport.h"

namespace tests {
namespace {

using quenby::ContentMistake;

/// What the log's lines become: at the place that they name, or else at the one that the check was at.
TEST(ContentReport, TakesTheLogAtThePlaceThatALineNamesOrThatTheCheckWasAt) {
    quenby::ContentReport report;
    {
        const quenby::LoggedMistakes logged(report);
        const engine::Log::At stage("Quenby/Stages/9.xml:4");
        { const engine::Log::At line("Quenby/XML/9/_usa/scene_1.xml:2"); }
        engine::Log::Error("there is no sound \"Audio/Sobaa.ogg\"");
        engine::Log::Warning("Quenby/Stages/9.xml:7: <scenes> has no field \"Name\"");
        engine::Log::Error("ERROR: no face Puppy_Cry (Quenby/XML/9/_usa/scene_1.xml:3)");
        engine::Log::Info("Quenby/Stages/9.xml:8: read");
        // A check's own words go before a logged line at the same place.
        report.Add("Quenby/Stages/9.xml", 7, "the record has a misspelt name");
    }
    engine::Log::Error("after the check");
    std::vector<std::string> told;
    for (const ContentMistake& mistake : report.Mistakes()) told.push_back(quenby::ToString(mistake));
    EXPECT_THAT(told, testing::ElementsAre("Stages/9.xml:4: there is no sound \"Audio/Sobaa.ogg\"",
                                           "Stages/9.xml:7: the record has a misspelt name",
                                           "XML/9/_usa/scene_1.xml:3: ERROR: no face Puppy_Cry "
                                           "(Quenby/XML/9/_usa/scene_1.xml:3)"));
}

}  // namespace
}  // namespace tests
