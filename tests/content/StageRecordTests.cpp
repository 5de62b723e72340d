/*
 * Walks the chapters of the story and checks that each loaded stage holds what its scenes call
 * for. For a scene with a stage, the test finds the record by name, parses the scene file and
 * gathers the lines with LinesOf. It then looks up the actor of each line and asks CanStage about
 * the actions.
 */
#include <algorithm>

#include "engine/core/Strings.h"
#include "stage/builder/ChapterHolder.h"
#include "story/model/Choices.h"
#include "story/model/SceneFile.h"
#include "story/model/StoryPaths.h"
#include "story/model/StoryState.h"
#include "support/GameplayTest.h"

namespace tests {
namespace {

using namespace quenby;

// Flattens a scene in story order. A choice gives its question and then the lines of its
// responses; an item of another kind gives nothing.
std::vector<std::shared_ptr<Line>> LinesOf(const StoryScene& scene) {
    std::vector<std::shared_ptr<Line>> lines;
    const auto add = [&](const StoryLine& run) {
        std::ranges::copy(run.listLines, std::back_inserter(lines));
    };
    for (const auto& item : scene.listStoryItems) {
        if (const auto run = std::dynamic_pointer_cast<StoryLine>(item)) add(*run);
        if (const auto choice = std::dynamic_pointer_cast<Choices>(item)) {
            lines.push_back(choice->question);
            for (const auto& response : choice->listResponses) add(*response);
        }
    }
    return lines;
}

// Says whether the record has what the action needs. Functions other than the two named here pass
// unchecked.
bool CanStage(const SceneContainer::Scene& record, const ActionStory& action) {
    if (action.function == "ShowItem") {
        return std::ranges::any_of(record.canvasActorObjects, [&](const auto& shown) {
            return shown->Name() == "ShowItem_" + action.Parameter(0);
        });
    }
    if (action.function != "MomentAnimStay") return true;
    if (action.Parameter(0) == "Video") return record.hasVideo;
    const auto number = engine::TryParseInt(action.Parameter(0));
    // A parameter that is no number passes. Moments count from 0, so with three selected 2 passes
    // and 3 fails.
    return !number || (record.hasMoments && *number < std::ssize(record.selectedMoments));
}

using StageRecords = GameplayTest;

TEST_F(StageRecords, HoldEveryActorItemAndMomentThatTheirSceneUses) {
    const StoryBook& book = GlobalVariables::Book();
    ASSERT_GT(book.numberOfStoryChapter, 0);
    for (int chapter = 0; chapter < book.numberOfStoryChapter; ++chapter) {
        // Screens are named from 1, while the book counts chapters from 0.
        engine::Screens::Load(std::to_string(chapter + 1));
        RunFrames(2);
        for (const auto& scene : book.listChapter.at(chapter)->listStoryScene) {
            if (scene->IsBlog() || GlobalVariables::IsChatScene(scene->nameChapter, scene->nameScene))
                continue;
            SCOPED_TRACE(scene->nameScene);
            const auto* record = ChapterHolder::instance->chapter->FindScene(scene->nameScene);
            // A missing record ends the whole test, since the lines below dereference it; the
            // other checks in this loop let it go on.
            ASSERT_TRUE(record);
            EXPECT_EQ(record->selectedCanvasActors.size(), record->canvasActorObjects.size());
            // Parsing fills the scene in place, so it has to come before LinesOf.
            Parser::ReadXMLScene(*scene);
            for (const auto& line : LinesOf(*scene)) {
                EXPECT_TRUE(record->FindActor(line->actor)) << line->actor;
                for (const ActionStory& action : line->actions)
                    EXPECT_TRUE(CanStage(*record, action)) << line->textLine;
            }
        }
    }
}

}  // namespace
}  // namespace tests
