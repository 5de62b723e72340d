/*
 * Compares a chapter's scene files, language by language, with the stage records of that chapter.
 * A check first finds the records through the component's own chapter list, then builds an
 * Inspection, which pairs them with the story's scenes, collects failures and answers whether
 * there were any. Findings do not stop a check, so one run logs as many as it can. The story book
 * must be loaded, which Start takes care of when nothing else has done so.
 */
#include "tools/content/Test.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/TemplateExpansion.h"
#include "stage/builder/ChapterHolder.h"
#include "story/model/StoryIndexFile.h"
#include "story/model/StoryPaths.h"
#include "story/model/StoryState.h"
#include "tools/model/StoryScanners.h"

namespace quenby {
namespace {

namespace Log = engine::Log;

// Used only when a caller passes no list at all.
const Test::Languages defaultLanguages{"_usa", "_eng", "_srb", "_ru", "_fr", "_de", "_es",
                                       "_pt",  "_ita", "_tr",  "_pl", "_ar", "_id"};

/// One check of one chapter.
class Inspection {
public:
    Inspection(engine::Asset<SceneContainer> chapterRecords, int chapter)
        : records(std::move(chapterRecords)) {
        // Chapters count from 1 and the list from 0, so chapter 4 is looked up at index 3.
        const auto inStory = EntryAt(GlobalVariables::Book().listChapter, chapter - 1);
        // Missing records were already logged by GetChapterFromChapterList, so only a gap in the
        // story needs its own message.
        if (records && !inStory) Log::Error(fmt::format("The story has no chapter {}.", chapter));
        // Leaving here keeps scenes empty, and that is what protects the null records: both checks
        // reach them only from inside a loop over the scenes.
        if (!records || !inStory) {
            Fail("Dogodio se neki error.");
            return;
        }
        // Blog scenes are left out, so neither check asks for their records or files.
        std::ranges::remove_copy_if(inStory->listStoryScene, std::back_inserter(scenes), &StoryScene::IsBlog);
    }

    void CheckActors(const Test::Languages& languages) {
        for (const std::string& language : languages) {
            // Each pairing of scene and language is read on its own, so a missing translation
            // costs one finding and the rest are still compared.
            for (const auto& scene : scenes) Reading([&] { CheckActors(*scene, language); });
        }
    }

    void CheckMoments(const Test::Languages& languages) {
        for (const auto& scene : scenes) {
            // The check of the actors reports a scene that lacks its record.
            const SceneContainer::Scene* record = records->FindScene(scene->nameScene);
            if (!record) continue;
            // The names depend on the stage alone and are checked once, whereas the count is
            // compared again for each language.
            CheckMomentNames(*record);
            for (const std::string& language : languages)
                Reading([&] { CountMoments(*scene, *record, language); });
        }
    }

    /// Logs the summary when nothing was found, which is what it answers.
    bool Conclude(std::string_view summary) const {
        if (isSound) Log::Info(summary);
        return isSound;
    }

private:
    void Fail(std::string_view finding) {
        Log::Error(finding);
        isSound = false;
    }

    /// A file that is missing is one more finding.
    void Reading(const std::function<void()>& check) {
        try {
            check();
        } catch (const engine::Fault& fault) {
            Fail(fault.what());
        }
    }

    void CheckActors(const StoryScene& scene, const std::string& language) {
        // Read before the record is looked up, so a missing file is reported for a chat scene as
        // well.
        const std::vector<std::string> actors = Parser::ReadSceneActors(scene, language);
        const SceneContainer::Scene* record = records->FindScene(scene.nameScene);
        if (!record) {
            // A chat scene may do without a record; if it has one, its actors are checked like
            // those of any other scene.
            if (GlobalVariables::IsChatScene(scene.nameChapter, scene.nameScene)) return;
            return Fail(fmt::format("The stage has no record of {}.", scene.nameScene));
        }
        for (const std::string& actor : actors) {
            if (!record->FindActor(actor))
                Fail(fmt::format("Nedostaje actor: {} u sceni: {}.", actor, scene.nameScene));
        }
    }

    void CheckMomentNames(const SceneContainer::Scene& record) {
        // Drops the first five characters: scene_200 leaves _200, which the moment's name must
        // contain. The minimum keeps substr from throwing on a name shorter than that, which
        // leaves an empty key.
        const std::string key = record.name.substr(std::min<std::size_t>(5, record.name.size()));
        for (const SceneContainer::Moment& moment : record.selectedMoments) {
            if (!moment.momentObject) {
                Fail(fmt::format("A moment of {} has no object.", record.name));
            } else if (const std::string& name = moment.momentObject->Name(); !engine::Contains(name, key)) {
                Fail(
                    fmt::format("Nepoklapanje momenta sa scenom: Momenat: {}, Scena: {}", name, record.name));
            }
        }
    }

    void CountMoments(const StoryScene& scene, const SceneContainer::Scene& record,
                      const std::string& language) {
        // Compares the number of moments only; which moments the scene starts is not looked at.
        if (Parser::ReadSceneMoments(scene, language) == std::ssize(record.selectedMoments)) return;
        Fail(fmt::format("Ne poklapa se broj momenata u sceni: {} za jezik: {}.", scene.nameScene, language));
    }

    engine::Asset<SceneContainer> records;
    std::vector<std::shared_ptr<StoryScene>> scenes;
    bool isSound = true;
};

/// Builds the stage outside the world, so that the game's own holder stays as it is.
engine::Asset<SceneContainer> ReadRecords(const std::string& stage) {
    // Takes the first root whose holder has a chapter. Only one holder is looked at in each root,
    // and one without a chapter passes the search on to the next root.
    for (const auto& root : engine::BuildScreen(engine::LoadExpanded(stage))) {
        const auto holder = root->GetComponentInChildren<ChapterHolder>();
        if (holder && holder->chapter) return holder->chapter;
    }
    // Thrown rather than returned as null, so that the caller logs it in the same way as a file
    // that cannot be read.
    throw engine::Fault(stage + ".xml: no ChapterHolder has a chapter");
}

}  // namespace

ENGINE_COMPONENT(Test);

void Test::Chapter::Describe(engine::Type<Chapter>& type) {
    type.Field("name", &Chapter::name).Field("stage", &Chapter::stage);
}

void Test::Describe(engine::Type<Test>& type) {
    type.Field("chapters", &Test::chapters);
}

void Test::Start() {
    // A book that is already loaded is kept, so opening the tool does not replace the story in
    // use.
    if (GlobalVariables::storyBook) return;
    // ReadXMLBook is handed no book, so the new one has to be in place before the call.
    GlobalVariables::storyBook = std::make_shared<StoryBook>();
    Parser::ReadXMLBook();
}

engine::Asset<SceneContainer> Test::GetChapterFromChapterList(int chapter) const {
    // Found by name and not by position: 4 looks for Chapter4, wherever it stands in the list.
    const auto listed = std::ranges::find(chapters, fmt::format("Chapter{}", chapter), &Chapter::name);
    if (listed == chapters.end()) {
        Log::Error("Nema tog poglavlja u listi poglavlja");
        return nullptr;
    }
    try {
        return ReadRecords(listed->stage);
    } catch (const engine::Fault& fault) {
        Log::Error(fault.what());
        return nullptr;
    }
}

bool Test::CheckActorsIntegrationForChapter(int chapter, const std::optional<Languages>& languages) const {
    // The number is used twice, as a name in this component's list and as a position in the story
    // book, so the two must agree.
    Inspection inspection(GetChapterFromChapterList(chapter), chapter);
    // An empty list is not the same as none: it is taken as given, and no language is read.
    inspection.CheckActors(languages.value_or(defaultLanguages));
    return inspection.Conclude(
        fmt::format("Svi glumci u svim scenama za svaki odabrani jezik su prisutni za chapter {}.", chapter));
}

bool Test::CheckMomentIntegrationForChapter(int chapter, const std::optional<Languages>& languages) const {
    Inspection inspection(GetChapterFromChapterList(chapter), chapter);
    inspection.CheckMoments(languages.value_or(defaultLanguages));
    return inspection.Conclude(fmt::format(
        "Svi momenti u svim scenama za svaki odabrani jezik su ispravni za chapter {}.", chapter));
}

}  // namespace quenby
