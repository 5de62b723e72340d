/*
 * Runs the whole content check and gathers its findings in one report. CheckContent loads the
 * index, sets up a private story for as long as the checks need it, and lets CheckStory and the
 * optional build step work on it; the texts that need no loaded story come last. The ContentChecks
 * functions at the end answer which language folders and files a chapter has, and where a scene
 * stands in the index.
 */
#include "tools/model/ContentCheck.h"

#include <set>
#include <utility>

#include "engine/core/Fault.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "story/model/GeneralGlobalVariables.h"
#include "story/model/StoryIndexFile.h"
#include "story/model/StoryPaths.h"
#include "story/model/StoryState.h"
#include "tools/model/ContentChecks.h"

namespace quenby {
namespace {

using engine::XmlElement;

/// The story and the branches that the check tries belong to it alone.
class CheckedStory {
public:
    // The language is switched before the book is read, so the result does not depend on what was
    // chosen earlier.
    CheckedStory() {
        engine::Preferences::Unload();
        language = std::exchange(GeneralGlobalVariables::strMyLanguage, "_usa");
        GlobalVariables::storyBook = std::make_shared<StoryBook>();
        Parser::ReadXMLBook();
    }

    // A copy would unload the shared book at its own end while the first object still relied on
    // it.
    CheckedStory(const CheckedStory&) = delete;
    ~CheckedStory() {
        GlobalVariables::storyBook.reset();
        GeneralGlobalVariables::strMyLanguage = language;
        engine::Preferences::Unload();
    }

private:
    std::string language;
};

void CheckStory(const XmlElement& index, ContentReport& report) {
    const std::vector<const XmlElement*> entries = index.Children("chapter");
    const auto& chapters = GlobalVariables::Book().listChapter;
    // The index first: a scene listed twice is told there, and not as a scene that its second stage lacks.
    ContentChecks::CheckIndex(index, report);
    // Book and index are matched by position, and the shorter one sets the limit. CheckChapter
    // gets the position counted from 0, unlike CheckStages, which passes numbers from 1.
    for (std::size_t position = 0; position < chapters.size() && position < entries.size(); ++position) {
        const StoryChapter& chapter = *chapters[position];
        if (chapter.state == ChapterStatus::Promotion) continue;
        ContentChecks::CheckChapter(chapter, static_cast<int>(position), *entries[position], report);
    }
    ContentChecks::CheckRoutes(index, report);
}

}  // namespace

std::vector<ContentMistake> CheckContent(const BuildCheck& build) {
    ContentReport report;
    {
        // Declared after the report and closed before the result is taken, so it never outlives
        // the report that it fills.
        const LoggedMistakes logged(report);
        try {
            const XmlElement index = engine::LoadXml(GlobalVariables::XmlPath("StoryBook"));
            // Made only once the index has loaded, and gone before the handler runs, so the text
            // checks below work without this story.
            const CheckedStory story;
            CheckStory(index, report);
            if (build) build(report);
        } catch (const engine::Fault& fault) {
            report.AddFault(fault.what(), "XML/StoryBook.xml");
        }
        ContentChecks::CheckTranslations(report);
        ContentChecks::CheckInterfaceTexts(report);
    }
    // The engine logged them as it caught them.
    engine::Faults::Take();
    return report.Mistakes();
}

namespace ContentChecks {

std::vector<std::string> StoryFolders(std::string_view chapter) {
    std::set<std::string> folders;
    for (const char* extension : {".xml", ".txt"}) {
        for (const std::string& path :
             engine::Resources::List(GlobalVariables::XmlPath(chapter), extension)) {
            // In XML/4/_usa/scene_200.xml the last piece but one is _usa. Folders without the
            // leading underscore are not languages and are skipped.
            const std::vector<std::string> pieces = engine::Split(path, '/');
            if (pieces.size() >= 2 && pieces[pieces.size() - 2].starts_with('_'))
                folders.insert(pieces[pieces.size() - 2]);
        }
    }
    // English is taken out of the sorted set and put first, so it is listed even when no file was
    // found: _de, _srb and _usa become _usa, _de, _srb.
    folders.erase("_usa");
    std::vector<std::string> ordered{"_usa"};
    ordered.insert(ordered.end(), folders.begin(), folders.end());
    return ordered;
}

std::optional<std::string> FileIn(std::string_view chapter, std::string_view name, std::string_view folder) {
    const std::string english = SceneFilePath(chapter, name, "_usa");
    const std::string path = folder == "_usa" ? english : TranslatedFilePath(chapter, name, folder);
    // A translated path equal to the English one means that the folder has no file of its own, so
    // it does not count as a translation.
    if ((folder != "_usa" && path == english) || !engine::Resources::FindText(path)) return std::nullopt;
    return path;
}

bool IsEnglishCopy(std::string_view chapter, std::string_view name, std::string_view path) {
    const std::string english = SceneFilePath(chapter, name, "_usa");
    // The paths are compared first, since the English file would otherwise count as a copy of
    // itself.
    return path != english && engine::Resources::LoadText(path) == engine::Resources::LoadText(english);
}

const XmlElement& EntryOf(const XmlElement& chapter, std::string_view scene) {
    for (const XmlElement* entry : chapter.Children("scene")) {
        if (entry->AttributeOr("name", "") == scene) return *entry;
    }
    // Falls back to the chapter's own element, so a caller still has a place to report. The
    // reference points into the argument and lasts only as long as that does.
    return chapter;
}

}  // namespace ContentChecks
}  // namespace quenby
