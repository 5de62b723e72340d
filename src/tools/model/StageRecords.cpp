/*
 * Reads a stage file into one record per scene, holding the actors who can speak there and the
 * background, and reports what does not fit together on the way. FindRecords walks the tree, and
 * for each <scenes> element first compares it with the records before it, then fills in its own.
 * The order of the file therefore decides which of two clashing scenes is told of.
 */
#include "tools/model/StageRecords.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"

namespace quenby {
namespace {

using engine::XmlElement;

/// "Actor_" and the actor's name, as the stage finds a canvas actor.
constexpr std::string_view canvasPrefix = "Actor_";

void AddCanvasActors(const XmlElement& record, StageRecord& stage, ContentReport& report) {
    for (const std::string& listed : engine::Split(record.AttributeOr("canvasActorObjects", ""), ',')) {
        const std::string path(engine::Trim(listed));
        if (path.empty()) continue;
        if (!engine::Resources::FindText(path)) {
            report.Add(record.place, fmt::format("the canvas actor {} is missing", path));
            continue;
        }
        const std::string name = engine::LoadXml(path).AttributeOr("name", "");
        // A template whose name lacks the prefix adds no speaker: "Actor_Ann" adds "Ann", while
        // "Ann" adds nothing.
        if (name.starts_with(canvasPrefix)) stage.actors.insert(name.substr(canvasPrefix.size()));
    }
}

/// Scenes that share a background number share the background that the first built, and each canvas actor
/// that is built has its number.
void CheckRecord(const XmlElement& record, const StageRecords& records, ContentReport& report) {
    const std::string number = record.AttributeOr("selectedBackground", ""),
                      background = record.AttributeOr("backgroundObject", "");
    for (const auto& [name, other] : records) {
        // If an earlier scene has number 3 with template A, a later one with 3 and B is reported,
        // and one with 3 and A is fine. One clash is enough, so the loop stops at the first.
        if (other.background.first != number || other.background.second == background) continue;
        report.Add(
            record.place,
            fmt::format("selectedBackground=\"{}\" is the number of {}'s background ({}), so this scene "
                        "would show that one: give {} a number of its own",
                        number, name, other.background.second, background));
        break;
    }
    const auto count = [&](std::string_view attribute) {
        const std::string text(engine::Trim(record.AttributeOr(attribute, "")));
        // An empty list counts as 0 before any split, so a scene with neither attribute passes.
        return text.empty() ? 0 : engine::Split(text, ',').size();
    };
    if (count("selectedCanvasActors") != count("canvasActorObjects")) {
        report.Add(record.place,
                   fmt::format("{} numbers in selectedCanvasActors for {} canvasActorObjects: each "
                               "canvas actor needs one number",
                               count("selectedCanvasActors"), count("canvasActorObjects")));
    }
}

void FindRecords(const XmlElement& element, StageRecords& records, ContentReport& report) {
    for (const XmlElement& child : element.children) {
        if (child.name != "scenes") {
            FindRecords(child, records, report);
            continue;
        }
        StageRecord stage{.place = child.place};
        // This comes before the record is stored, so that a scene is compared with earlier ones
        // and not with itself.
        CheckRecord(child, records, report);
        for (const XmlElement* figure : child.Children("actors"))
            stage.actors.insert(figure->AttributeOr("name", ""));
        AddCanvasActors(child, stage, report);
        stage.background = {child.AttributeOr("selectedBackground", ""),
                            child.AttributeOr("backgroundObject", "")};
        // With two records of the same name the first one stays.
        records.try_emplace(child.AttributeOr("name", ""), std::move(stage));
    }
}

}  // namespace

std::optional<StageRecords> ReadStageRecords(int stageNumber, ContentReport& report) {
    const std::string path = fmt::format("Stages/{}", stageNumber);
    // A missing file gives nothing, while a file that fails to read gives the records gathered so
    // far, perhaps none. The caller words its reports by that difference.
    if (!engine::Resources::Find(path + ".xml")) return std::nullopt;
    StageRecords records;
    try {
        FindRecords(engine::LoadXml(path), records, report);
    } catch (const engine::Fault& fault) {
        // The fault becomes a mistake of the report, and when it lies in the stage file, it
        // silences those that were added as following from that file.
        report.AddFault(fault.what(), path + ".xml");
    }
    return records;
}

}  // namespace quenby
