/*
 * Walks the story depth first by moving the shared story book's cursor and changing the saved
 * branches and finished chapters. FromChapter starts a route, FromScene extends it, and Follow
 * takes one ending and goes on to the next scene or chapter. On the way back Follow restores the
 * cursor and Decision the saved state, so that the next ending starts from the same point.
 */
#include "tools/model/StoryWalk.h"

#include <algorithm>

#include <fmt/format.h>

#include "story/model/Lookup.h"
#include "story/model/NextSceneRules.h"
#include "story/model/StoryProgress.h"
#include "story/model/StoryState.h"

namespace quenby {
namespace {

using GlobalVariables::Book;

/// Saves an ending as the scene's actions would, and undoes that again.
class Decision {
public:
    Decision(const StoryScene& scene, const SceneEnding& ending) : scene(scene), ending(ending) {
        // Read before Save overwrites it, because the destructor needs the earlier branch.
        oldBranch = GlobalVariables::GetBranch(scene.nameScene);
        Save(ending.branch);
        for (const std::string& chapter : ending.finished) {
            // Chapters that were finished beforehand are not recorded, so undoing the ending
            // leaves them finished.
            if (!GlobalVariables::IsFinished(chapter)) newlyFinished.push_back(chapter);
            GlobalVariables::SetFinished(chapter);
        }
    }
    Decision(const Decision&) = delete;
    /// The cursor must stand at the scene again.
    ~Decision() {
        Save(oldBranch);
        for (const std::string& chapter : newlyFinished) GlobalVariables::DeleteFinished(chapter);
    }

private:
    // SetNextScene is given no scene, which is why the cursor has to be right; without a branch
    // the saved one is removed.
    void Save(const std::optional<std::string>& branch) const {
        if (branch) return GlobalVariables::SetNextScene(*branch);
        GlobalVariables::DeleteBranch(scene.nameScene);
    }

    // Held by reference, so the scene and the ending must outlive the decision.
    const StoryScene& scene;
    const SceneEnding& ending;
    std::optional<std::string> oldBranch;
    std::vector<std::string> newlyFinished;
};

}  // namespace

void StoryWalk::Walk() {
    FromChapter(Book().GetCurrentNumOfChapter());
    Book().SetCurrentChapter(end);
    Book().SetCurrentScene(0);
}

void StoryWalk::FromChapter(int chapter) {
    StoryBook& book = Book();
    book.SetCurrentChapter(chapter);
    book.SetCurrentScene(0);
    const auto entry = EntryAt(book.listChapter, chapter);
    const auto first = entry && !entry->listStoryScene.empty() ? book.GetCurrentScene() : nullptr;
    if (!first) {
        end = chapter;
        return;
    }
    ChapterRoute route{.chapter = book.GetCurrentChapter()};
    FromScene(route, first);
}

void StoryWalk::FromScene(ChapterRoute& route, const std::shared_ptr<StoryScene>& scene) {
    if (std::ranges::find(route.scenes, scene) != route.scenes.end()) {
        // The mark goes on a copy, since the callers still use the route. For A, B and then A
        // again, the scenes told are A and B, with A as the scene looped to.
        ChapterRoute loop = route;
        loop.loopsBackTo = scene;
        onRoute(loop);
        return FromChapter(Book().GetCurrentNumOfChapter() + 1);
    }
    route.scenes.push_back(scene);
    if (!endings) {
        Follow(route, scene, nullptr);
    } else {
        for (const SceneEnding& ending : endings(*scene)) Follow(route, scene, &ending);
    }
    // Balances the push, so the caller's other endings see the same scenes behind them.
    route.scenes.pop_back();
}

void StoryWalk::Follow(ChapterRoute& route, const std::shared_ptr<StoryScene>& scene,
                       const SceneEnding* ending) {
    StoryBook& book = Book();
    const int chapter = book.GetCurrentNumOfChapter(), index = book.GetCurrentNumOfScene();
    std::optional<Decision> decision;
    if (ending) {
        decision.emplace(*scene, *ending);
        // Must be set before WasWalked, whose key includes this ending.
        decisions[scene->nameScene] = *ending;
    }
    if (!WasWalked(route)) {
        // Asked past the last scene, the story book logs an error of its own.
        const bool hasNext = GlobalVariables::GetNextScene() < std::ssize(route.chapter->listStoryScene);
        if (const auto next = hasNext ? book.GetNextScene() : nullptr) {
            FromScene(route, next);
        } else {
            onRoute(route);
            FromChapter(chapter + 1);
        }
    }
    // The deeper calls moved the cursor. It goes back before the function ends, because the
    // decision is undone on leaving and writes to the scene at the cursor.
    book.SetCurrentChapter(chapter);
    book.SetCurrentScene(index);
    if (ending) decisions.erase(scene->nameScene);
}

bool StoryWalk::WasWalked(const ChapterRoute& route) {
    // Scenes A and B of Ch1, where A saves branch B and finishes Ch1 and B saves none, give "Ch1 A
    // B|A=B,Ch1|B=". Decisions of earlier chapters are part of the key, so the same scenes are
    // walked again after a different past.
    std::string place = route.chapter->name;
    for (const auto& scene : route.scenes) place += " " + scene->nameScene;
    for (const auto& [scene, ending] : decisions) {
        place += fmt::format("|{}={}", scene, ending.branch.value_or(""));
        for (const std::string& chapter : ending.finished) place += "," + chapter;
    }
    return !walked.insert(place).second;
}

}  // namespace quenby
