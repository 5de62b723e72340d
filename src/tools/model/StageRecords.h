#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "tools/model/ContentReport.h"

namespace quenby {

/// What a chapter's stage holds for one scene, as far as the story's files depend on it.
struct StageRecord {
    engine::Place place;
    /// Those who can speak on it: its figures, and its canvas actors by the names that their templates give.
    std::set<std::string, std::less<>> actors;
    /// Its background's number and template, as written.
    std::pair<std::string, std::string> background;
};

using StageRecords = std::map<std::string, StageRecord, std::less<>>;

/// The records of the stage file `Stages/N.xml` by scene; nothing when the file is missing. A canvas actor's
/// template that is missing is reported.
std::optional<StageRecords> ReadStageRecords(int stageNumber, ContentReport& report);

}  // namespace quenby
