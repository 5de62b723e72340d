/*
 * Reads which scene belongs to which chapter from XML into a flat list, and picks a chapter's
 * scenes out of it. The list must be populated before it is searched, as an empty one simply gives
 * no scenes.
 */
#include "chat_content/model/ScenePaths.h"

#include <set>

#include "engine/core/Fault.h"
#include "engine/core/Xml.h"
#include "story/model/Project.h"

namespace quenby::Parser {
namespace {

// Scenes already in the map count as known, so reading the same file into it twice fails at the
// first scene.
void ReadPaths(const engine::XmlElement& root, ScenePaths& map) {
    std::set<std::string> known;
    for (const ScenePath& path : map) known.insert(path.scene);
    for (const engine::XmlElement* xmlChapter : root.Children("chapter")) {
        const std::string& chapter = xmlChapter->Attribute("id");
        for (const engine::XmlElement* xmlScene : xmlChapter->Children("scene")) {
            const std::string& scene = xmlScene->Attribute("id");
            // Scene names must be unique across all chapters, not just within one.
            if (!known.insert(scene).second) xmlScene->place.Fail("\"" + scene + "\" is given twice");
            map.push_back({scene, chapter});
        }
    }
}

}  // namespace

void PopulateDic(ScenePaths& map) {
    try {
        ReadPaths(engine::LoadXml(GlobalVariables::XmlPath("Paths")), map);
    } catch (const engine::Fault& fault) {
        engine::Faults::Report("scene path map", fault.what());
    }
}

// Compares whole strings, so "1" finds neither "10" nor "01". The scenes keep the map's order, and
// an unknown chapter gives an empty list.
std::vector<std::string> FindElementsInDictionary(const ScenePaths& map, std::string_view criteria) {
    std::vector<std::string> scenes;
    for (const ScenePath& path : map) {
        if (path.chapter == criteria) scenes.push_back(path.scene);
    }
    return scenes;
}

}  // namespace quenby::Parser
