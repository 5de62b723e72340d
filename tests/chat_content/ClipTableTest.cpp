/*
 * Checks which voice clip is tied to which spoken line of a scene. AddPackage writes a zip of
 * made-up clips and registers it as a chapter bundle. TableOf then writes a story around one
 * scene, restarts, loads the voice-over and flattens its table to keys and clip bytes, so an
 * expected value names both package and clip.
 */
#include <fmt/format.h>
#include <zip.h>

#include "chat_content/packages/ContentBundleManager.h"
#include "chat_content/voice/VoiceOverManager.h"
#include "story/model/StoryState.h"
#include "support/StoryTest.h"

namespace quenby {
namespace {

using Clips = std::map<std::string, std::string>;

class ClipTable : public tests::StoryTest {
protected:
    // A destructor's body runs before the members are destroyed, so the world quits while the hub
    // and its components are still referenced.
    ~ClipTable() override { engine::World::Quit(); }

    /// Each clip's bytes are "PACKAGE/CLIP".
    void AddPackage(const std::string& name, const std::vector<std::string>& clips) const {
        // libzip does not copy these buffers and reads them at zip_close, so the strings must stay
        // alive and unmoved until then.
        std::vector<std::string> contents;
        for (const std::string& clip : clips) contents.push_back(name + "/" + clip);
        zip_t* archive = zip_open((resources.Path() / name).c_str(), ZIP_CREATE, nullptr);
        for (std::size_t i = 0; i < clips.size(); ++i) {
            zip_file_add(archive, (clips[i] + ".ogg").c_str(),
                         zip_source_buffer(archive, contents[i].data(), contents[i].size(), 0), 0);
        }
        zip_close(archive);
        packages->chapterBundles.push_back(std::make_shared<engine::Package>(resources.Path() / name, name));
    }

    /// The table of a story in which that scene is the only one of that chapter.
    Clips TableOf(int chapter, const std::string& id, std::string_view items) const {
        // Chapter 2 with scene 9b gives "0", "9b". The chapter must be at least 1, or back() has
        // no element.
        std::vector<std::string> chapters(chapter, "0");
        chapters.back() = id;
        WriteStory(chapters);
        WriteXml(fmt::format("{}/_usa/scene_{}.xml", chapter, id), fmt::format("<scene>{}</scene>", items));
        Restart();
        GlobalVariables::Book().SetCurrentChapter(chapter - 1);
        voices->LoadVoiceOver(7, "key");
        Clips clips;
        // A line without a clip stays in the table as an empty text, which sets it apart from a
        // line with no key.
        for (const auto& [key, clip] : voices->voiceOver) clips[key] = clip ? clip->Bytes() : "";
        return clips;
    }

    engine::Ref<engine::Object> hub = engine::Object::Create("Hub");
    engine::Ref<ContentBundleManager> packages = hub->AddComponent<ContentBundleManager>();
    engine::Ref<VoiceOverManager> voices = hub->AddComponent<VoiceOverManager>();
};

TEST_F(ClipTable, NumbersItemsAndLinesAsTheStoryDoes) {
    AddPackage("scene_4-1", {"1-2", "4-0"});
    // A key ends in the item and the line. The narrator takes number 0 but gets no key, and the
    // line without an actor uses up 1-1. The question is item 2 and its responses are 3 and 4, so
    // the next story line is 5.
    EXPECT_EQ(TableOf(1, "4-1", R"(
        <storyItem type="Narator"><line actor="N"/></storyItem>
        <storyItem type="StoryLine"><line actor="A"/><line/><line actor="A"/></storyItem>
        <storyItem type="ChoicesQuest"><question actor="A"/>
          <storyItem><line actor="A"/></storyItem><storyItem><line actor="A"/></storyItem>
        </storyItem>
        <storyItem type="StoryLine"><line actor="A"/></storyItem>)"),
              (Clips{{"7-key-1-0", ""},
                     {"7-key-1-2", "scene_4-1/1-2"},
                     {"7-key-2-0", ""},
                     {"7-key-3-0", ""},
                     {"7-key-4-0", "scene_4-1/4-0"},
                     {"7-key-5-0", ""}}));
    EXPECT_EQ(TableOf(1, "5", "<storyItem/>"), Clips());
}

TEST_F(ClipTable, AVariantUsesItsOwnPackageOrElseTheSharedOne) {
    const auto spoken = [this](int chapter, const std::string& id) {
        Clips clips = TableOf(chapter, id,
                              "<storyItem type='StoryLine'><line actor='A'/><line actor='A'/></storyItem>");
        // A missing clip adds nothing around the space, so "scene_9a/0-0 " means that the second
        // line has none.
        return clips["7-key-0-0"] + " " + clips["7-key-0-1"];
    };
    AddPackage("scene_9x", {"0-0", "0-1a", "0-1b"});
    AddPackage("scene_9a", {"0-0"});
    // Once a variant has its own package, a line missing there is not looked up in the shared one.
    EXPECT_EQ(spoken(1, "9a"), "scene_9a/0-0 ");
    // In the shared package a clip may serve all variants, as 0-0, or carry the letter of one, as
    // 0-1b.
    EXPECT_EQ(spoken(1, "9b"), "scene_9x/0-0 scene_9x/0-1b");
    EXPECT_EQ(spoken(2, "9b"), " ");
}

}  // namespace
}  // namespace quenby
