/*
 * Compares the story index with what the game needs beside it: the voice download's map, blog
 * files and their pictures, and chapter covers. CheckIndex pairs the index entries with the loaded
 * story book's chapters by position, reports what it sees in the entries themselves, and passes
 * the pairs on to the helpers. Mistakes are collected in the report with the place to mend.
 * BlogPosts counts the posts through the game's own reader, and CheckText looks at the encoding of
 * a single file.
 */
#include <algorithm>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "chat_content/model/ScenePaths.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "localisation_sound/model/ChosenLanguage.h"
#include "menus/model/BlogPosts.h"
#include "story/model/Project.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryPaths.h"
#include "story/model/StoryState.h"
#include "tools/model/ContentChecks.h"

namespace quenby::ContentChecks {
namespace {

using engine::XmlElement;

/// The menus' lists of the chapters' covers, one sprite a chapter in the index's order.
constexpr struct {
    // The braces in the picture are filled with the chapter's number, counted from 1.
    std::string_view file, picture;
} coverLists[] = {
    {"Templates/Menus/ChapterPreview", "Texture/Chapters/chapter_preview_{}.svg"},
    {"Templates/Menus/Chapters", "the sprite chapter_{} of Texture/Chapters/Thumbnails.svg"},
};

/// The first line of the text that is not UTF-8, when there is one.
std::optional<int> FirstLineNotUtf8(std::string_view text) {
    // Splitting before decoding is sound, since a newline byte never occurs inside a longer UTF-8
    // sequence.
    const std::vector<std::string> lines = engine::Split(text, '\n');
    const std::u32string_view replacement = U"\uFFFD";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool replaced = engine::Unicode::Decode(lines[i]).find(replacement) != std::u32string::npos;
        // Decoding leaves the replacement character where bytes are wrong, but the text may also
        // hold that character itself. These three bytes are its UTF-8 form, so a line that has
        // them is passed over. The result counts from 1: a bad byte in the third line gives 3.
        if (replaced && !engine::Contains(lines[i], "\xEF\xBF\xBD")) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

/// As the voice download finds a chapter's scenes, in the scene path map.
void CheckPathMap(const std::vector<std::pair<const StoryChapter*, const XmlElement*>>& chapters,
                  ContentReport& report) {
    // Its reader stops at its first mistake, which then explains what is missing after it.
    const std::string pathMap = "XML/Paths.xml";
    ScenePaths map;
    Parser::PopulateDic(map);
    for (const auto& [chapter, entry] : chapters) {
        const std::vector<std::string> listed = Parser::FindElementsInDictionary(map, chapter->name);
        // One message stands for the whole chapter, and its scenes are not reported one by one.
        if (listed.empty()) {
            report.AddFollowing(entry->place,
                                fmt::format("chapter {} is not in the voice download's map: XML/Paths.xml "
                                            "needs a <chapter id=\"{}\"> with its scenes",
                                            chapter->name, chapter->name),
                                pathMap);
            continue;
        }
        for (const auto& scene : chapter->listStoryScene) {
            // A chat has no voice, and one with its lines alone is told so elsewhere.
            const auto english =
                engine::Resources::FindText(SceneFilePath(scene->nameChapter, scene->nameScene, "_usa"));
            // Blogs, chats and scenes whose English file is plain text need no entry. A scene
            // without an English file is still looked up in the map.
            if (scene->IsBlog() || GlobalVariables::IsChatScene(scene->nameChapter, scene->nameScene) ||
                (english && english->extension() == ".txt") ||
                std::ranges::count(listed, scene->nameScene) > 0)
                continue;
            // The mistake is placed at the scene's entry in the index, though the line to add
            // belongs in the map.
            report.AddFollowing(
                EntryOf(*entry, scene->nameScene).place,
                fmt::format("{} is not in the voice download's map: XML/Paths.xml needs <scene id=\"{}\"/> "
                            "in its <chapter id=\"{}\">",
                            scene->nameScene, scene->nameScene, chapter->name),
                pathMap);
        }
    }
}

// The count is the number of index entries that need a cover, counted from the first. It must not
// exceed the number of chapter entries, because the first uncovered one is looked up by position.
void CheckCovers(std::size_t count, const XmlElement& index, ContentReport& report) {
    for (const auto& list : coverLists) {
        const std::string path = GlobalVariables::projectName + "/" + std::string(list.file);
        if (!engine::Resources::FindText(path)) continue;
        const XmlElement root = engine::LoadXml(path);
        // A stack in place of recursion, since the attribute may sit at any depth. It points into
        // the root, which has to stay alive for the loop.
        std::vector<const XmlElement*> pending{&root};
        while (!pending.empty()) {
            const XmlElement& element = *pending.back();
            pending.pop_back();
            for (const XmlElement& child : element.children) pending.push_back(&child);
            const engine::XmlAttribute* sprites = element.FindAttribute("spriteChapterThumb");
            if (!sprites) continue;
            const std::size_t listed = engine::Split(sprites->value, ',').size();
            if (listed >= count) continue;
            const std::vector<const XmlElement*> entries = index.Children("chapter");
            // The number of sprites is also the position of the first chapter without one. With 3
            // sprites and 5 needed, entry 3 is the fourth chapter, so the message names chapter 4.
            // Later gaps in the same list are not reported separately.
            report.Add(entries.at(listed)->place,
                       fmt::format("chapter {} has no cover: {} lists {} covers, and needs {}", listed + 1,
                                   ResourceName(sprites->place.ToString()), listed,
                                   fmt::format(fmt::runtime(list.picture), listed + 1)));
        }
    }
}

/// Each post of the blog files of the story's chapters has its picture, as the blog finds it by the post's
/// number through all chapters.
void CheckBlogPictures(const std::vector<std::pair<const StoryChapter*, const XmlElement*>>& chapters,
                       ContentReport& report) {
    // Runs on through the chapters without a reset, because the pictures are numbered that way.
    int post = 0;
    for (const auto& [chapter, entry] : chapters) {
        const std::string path = SceneFilePath(chapter->name, "Blog_" + chapter->name, "_usa");
        // Without this file the numbers of later posts are unknown, so the check ends here.
        // CheckIndex has already reported the missing file.
        if (!engine::Resources::FindText(path)) return;
        const XmlElement root = engine::LoadXml(path);
        for (const XmlElement* blog : root.Children("blog")) {
            // Pictures count from 1 and the message counts posts from 0: the first post is called
            // 0 and needs Blog_1.
            const std::string picture = fmt::format("BlogTextures/Blog_{}", ++post);
            if (engine::Resources::Find(picture + ".sheet")) continue;
            report.Add(blog->place,
                       fmt::format("blog post {} has no picture: {}.svg is missing", post - 1, picture));
        }
    }
}

}  // namespace

// Gives nothing when the number cannot be known. Mistakes in the blog files must be in the report
// before the call, since they decide whether the count can be trusted.
std::optional<int> BlogPosts(const ContentReport& report) {
    const auto& chapters = GlobalVariables::Book().listChapter;
    int last = -1;
    for (std::size_t position = 0; position < chapters.size(); ++position) {
        // Endings and promotions do not move this on, so it stays at the latest story chapter
        // seen. The test below therefore requires a blog file of story chapters alone.
        if (chapters[position]->state != ChapterStatus::End &&
            chapters[position]->state != ChapterStatus::Promotion)
            last = static_cast<int>(position);
        if (!engine::Resources::FindText(
                SceneFilePath(chapters[position]->name, "Blog_" + chapters[position]->name, "_usa")) &&
            last == static_cast<int>(position))
            return std::nullopt;
    }
    // The check reads the English story, and all of it.
    const int saved = SaveManager::GetInt("currentChapter");
    // The language and the saved chapter are shared with the rest of the program, so both are put
    // back right after the reading.
    const std::string language = std::exchange(chosenLanguage, "_usa");
    SaveManager::SetInt("currentChapter", last);
    const std::size_t count = ReadBlogPosts().size();
    SaveManager::SetInt("currentChapter", saved);
    chosenLanguage = language;
    // A file that its reader stops in holds more posts than it reads.
    for (std::size_t position = 0; position <= static_cast<std::size_t>(last); ++position) {
        const std::string& name = chapters[position]->name;
        if (report.HasMistakeIn(ResourceName(SceneFilePath(name, "Blog_" + name, "_usa")) + ".xml"))
            return std::nullopt;
    }
    return static_cast<int>(count);
}

void CheckIndex(const XmlElement& index, ContentReport& report) {
    std::map<std::string, const XmlElement*, std::less<>> first;
    std::vector<std::pair<const StoryChapter*, const XmlElement*>> stories;
    const auto& chapters = GlobalVariables::Book().listChapter;
    const std::vector<const XmlElement*> entries = index.Children("chapter");
    std::size_t covered = 0;
    // An entry and a chapter belong together by position alone, and the loop stops at the shorter
    // list.
    for (std::size_t position = 0; position < entries.size() && position < chapters.size(); ++position) {
        const StoryChapter& chapter = *chapters[position];
        const std::string state = entries[position]->AttributeOr("state", "");
        // Tests the attribute's text, not the state that was loaded. A missing attribute reads as
        // empty and is reported at the entry itself. The remaining checks still run, guided by the
        // loaded state.
        if (!GlobalEnum::IsMember<ChapterStatus>(state)) {
            report.Add(entries[position]->FindAttribute("state")
                           ? entries[position]->FindAttribute("state")->place
                           : entries[position]->place,
                       fmt::format("state=\"{}\" is no state of a chapter. The states are {}", state,
                                   fmt::join(GlobalEnum::NamesOf<ChapterStatus>(), ", ")));
        }
        if (chapter.state == ChapterStatus::Promotion) continue;
        // Holds the position after the last entry that is no promotion. Two stories followed by a
        // promotion need 2 covers, but with an ending after the promotion the number is 4.
        covered = position + 1;
        // An ending counts for the covers, but its scenes, voice map and blog are not checked.
        if (chapter.state == ChapterStatus::End) continue;
        stories.emplace_back(&chapter, entries[position]);
        for (const XmlElement* scene : entries[position]->Children("scene")) {
            const std::string name = scene->AttributeOr("name", "");
            const auto [earlier, isNew] = first.try_emplace(name, scene);
            if (isNew) continue;
            report.Add(scene->place,
                       fmt::format("{} is listed already, at line {}: the game plays only that one", name,
                                   earlier->second->place.line),
                       name);
        }
        const std::string blog = SceneFilePath(chapter.name, "Blog_" + chapter.name, "_usa");
        if (!engine::Resources::FindText(blog)) {
            report.Add(entries[position]->place, fmt::format("chapter {} has no blog file: {}.xml is missing",
                                                             chapter.name, ResourceName(blog)));
        }
    }
    // These wait for the loop to end, as they need the full list of stories and the final number
    // of covers.
    CheckPathMap(stories, report);
    CheckBlogPictures(stories, report);
    BlogPosts(report);
    CheckCovers(covered, index, report);
}

void CheckText(const std::string& file, std::string_view text, ContentReport& report) {
    if (const auto line = FirstLineNotUtf8(text)) {
        // Looks for an encoding declaration near the start, in upper or lower case; a text shorter
        // than 100 bytes is searched whole. The answer changes the wording alone, and the mistake
        // is reported either way.
        const bool saysUtf8 = engine::Contains(engine::Unicode::ToLower(text.substr(0, 100)), "utf-8");
        report.Add(
            file, *line,
            fmt::format("this line is not UTF-8{}, so the game would show its letters wrongly: save the "
                        "file as UTF-8",
                        saysUtf8 ? ", though the file says it is" : ""));
    }
}

}  // namespace quenby::ContentChecks
