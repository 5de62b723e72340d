/*
 * Points the engine's static resource, data and preference state at two temporary folders, writes
 * story XML there, and loads the story from it. The destructor takes that state down in the
 * reverse order.
 */
#include "support/StoryTest.h"

#include <fmt/format.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "story/model/GeneralGlobalVariables.h"
#include "story/model/StoryState.h"

namespace tests {

StoryTest::StoryTest() {
    engine::Resources::Configure({resources.Path()}, quenby::GlobalVariables::projectName);
    engine::DataFolder::Open(data.Path());
    engine::Preferences::Load();
    quenby::GeneralGlobalVariables::strMyLanguage = "_usa";
    WriteXml("EditorCharacter.xml", "<catalogue/>");
}

StoryTest::~StoryTest() {
    // Statics outlive the fixture, so the story is dropped here and does not reach a later test in
    // the same process.
    quenby::GlobalVariables::storyBook.reset();
    engine::Preferences::Unload();
    engine::DataFolder::Close();
}

void StoryTest::WriteXml(const std::string& name, std::string_view content) const {
    resources.Write("XML/" + name, content);
}

void StoryTest::WriteStory(const std::vector<std::string>& chapters) const {
    std::string index = "<book>";
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        // Names count from 1: {"1 2", "3"} gives chapter 1 with scene_1 and scene_2, and chapter 2
        // with scene_3.
        index += fmt::format("<chapter name='{}' state='Lock'><nameLanguages/>", i + 1);
        for (const auto id : engine::Words(chapters[i])) index += fmt::format("<scene name='scene_{}'/>", id);
        index += "</chapter>";
    }
    WriteXml("StoryBook.xml", index + "</book>");
}

void StoryTest::Restart() const {
    engine::Preferences::Load();
    quenby::GlobalVariables::LoadStoryBook();
}

}  // namespace tests
