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
        if (name.starts_with(canvasPrefix)) stage.actors.insert(name.substr(canvasPrefix.size()));
    }
}

void FindRecords(const XmlElement& element, StageRecords& records, ContentReport& report) {
    for (const XmlElement& child : element.children) {
        if (child.name != "scenes") {
            FindRecords(child, records, report);
            continue;
        }
        StageRecord stage{.place = child.place};
        for (const XmlElement* figure : child.Children("actors"))
            stage.actors.insert(figure->AttributeOr("name", ""));
        AddCanvasActors(child, stage, report);
        records.try_emplace(child.AttributeOr("name", ""), std::move(stage));
    }
}

}  // namespace

std::optional<StageRecords> ReadStageRecords(int stageNumber, ContentReport& report) {
    const std::string path = fmt::format("Stages/{}", stageNumber);
    if (!engine::Resources::Find(path + ".xml")) return std::nullopt;
    StageRecords records;
    try {
        FindRecords(engine::LoadXml(path), records, report);
    } catch (const engine::Fault& fault) {
        report.Add(path + ".xml", 0, fault.what());
    }
    return records;
}

}  // namespace quenby
