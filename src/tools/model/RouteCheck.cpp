#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "chat_content/model/ChatFile.h"
#include "engine/core/Strings.h"
#include "story/model/Choices.h"
#include "story/model/SceneFile.h"
#include "story/model/StoryPaths.h"
#include "story/model/StoryProgress.h"
#include "story/model/StoryState.h"
#include "tools/model/ContentChecks.h"
#include "tools/model/StoryWalk.h"

namespace quenby::ContentChecks {
namespace {

using Endings = std::vector<SceneEnding>;

void Apply(const ActionStory& action, SceneEnding& ending) {
    if (action.listParameter.empty()) return;
    if (action.function == "NextScene") ending.branch = action.listParameter.front();
    if (action.function == "Finished" &&
        std::ranges::count(ending.finished, action.listParameter.front()) == 0)
        ending.finished.push_back(action.listParameter.front());
}

void Apply(const std::vector<ActionStory>& actions, Endings& endings) {
    for (SceneEnding& ending : endings) {
        for (const ActionStory& action : actions) Apply(action, ending);
    }
}

void Settle(Endings& endings) {
    for (SceneEnding& ending : endings) std::ranges::sort(ending.finished);
    std::ranges::sort(endings);
    endings.erase(std::ranges::unique(endings).begin(), endings.end());
}

void PlayLines(const StoryLine& run, Endings& endings) {
    for (const auto& line : run.listLines) Apply(line->actions, endings);
}

/// Each answer takes the scene its own way.
void PlayChoice(const Choices& choice, Endings& endings) {
    Apply(choice.question->actions, endings);
    if (choice.listAnswers.empty()) return;
    Endings taken;
    for (const auto& answer : choice.listAnswers) {
        Endings way = endings;
        Apply(answer->actions, way);
        if (const auto response = EntryAt(choice.listResponses, answer->idResponse))
            PlayLines(*response, way);
        taken.insert(taken.end(), way.begin(), way.end());
    }
    endings = std::move(taken);
}

void PlayBranch(const ChatData& branch, Endings& endings) {
    for (const Chat& message : branch.chat) {
        std::vector<ActionStory> actions;
        for (const std::string& written : message.actions) {
            // Only those with parameters can branch or finish, and the chat's own, such as "ChoiceQuest",
            // have none.
            if (engine::Contains(written, "_")) actions.emplace_back(written);
        }
        Apply(actions, endings);
        if (!message.IsQuestion()) continue;
        Endings taken;
        for (const ChatData& answer : message.answer) {
            Endings way = endings;
            PlayBranch(answer, way);
            taken.insert(taken.end(), way.begin(), way.end());
        }
        endings = std::move(taken);
    }
}

/// The ways in which the scene can end, as its English file plays.
Endings EndingsOf(StoryScene& scene) {
    Endings endings{{}};
    if (GlobalVariables::IsChatScene(scene.nameChapter, scene.nameScene)) {
        PlayBranch(LoadChatData(ChatFilePath(scene.nameChapter, scene.nameScene)), endings);
    } else {
        Parser::ReadXMLScene(scene);
        for (const auto& item : scene.listStoryItems) {
            if (const auto choice = std::dynamic_pointer_cast<Choices>(item)) {
                PlayChoice(*choice, endings);
            } else if (const auto run = std::dynamic_pointer_cast<StoryLine>(item)) {
                PlayLines(*run, endings);
            }
        }
    }
    Settle(endings);
    return endings;
}

std::string Scenes(const ChapterRoute& route) {
    std::vector<std::string> names;
    for (const auto& scene : route.scenes) names.push_back(scene->nameScene);
    return fmt::to_string(fmt::join(names, ", "));
}

/// The routes that go wrong, by what goes wrong, in the order in which the walk meets them. A route that
/// passes a mistake of its scenes' files goes wrong because of it, and is not told again.
class RouteFaults {
public:
    void Judge(const ChapterRoute& route, const ContentReport& report) {
        const auto isFaulty = [&](const auto& scene) { return report.Concerns(scene->nameScene); };
        if (std::ranges::any_of(route.scenes, isFaulty)) return;
        const std::string& chapter = route.chapter->name;
        if (route.loopsBackTo) {
            return Add(fmt::format("chapter {} would never end: it comes back to {} on", chapter,
                                   route.loopsBackTo->nameScene),
                       route);
        }
        if (!GlobalVariables::IsFinished(chapter)) {
            Add(fmt::format(
                    "chapter {} can end unfinished, and then the next chapter would not open: nothing "
                    "marks Finished_{} on",
                    chapter, chapter),
                route);
        }
    }

    /// Each fault once, at the chapter's entry in the index, with the first route that shows it.
    void Report(const engine::XmlElement& index, ContentReport& report) const {
        const std::vector<const engine::XmlElement*> entries = index.Children("chapter");
        const auto& chapters = GlobalVariables::Book().listChapter;
        for (const Fault& fault : faults) {
            const auto position = std::ranges::find(chapters, fault.chapter) - chapters.begin();
            if (position >= std::ssize(entries)) continue;
            const std::string others =
                fault.routes.size() == 1 ? "" : fmt::format(", and {} other routes", fault.routes.size() - 1);
            report.Add(entries[position]->place,
                       fmt::format("{} the route {}{}", fault.what, *fault.routes.begin(), others));
        }
    }

private:
    struct Fault {
        std::string what;
        std::shared_ptr<StoryChapter> chapter;
        std::set<std::string> routes;
    };

    void Add(std::string what, const ChapterRoute& route) {
        auto fault = std::ranges::find(faults, what, &Fault::what);
        if (fault == faults.end()) fault = faults.insert(fault, Fault{std::move(what), route.chapter, {}});
        fault->routes.insert(Scenes(route));
    }

    std::vector<Fault> faults;
};

/// A scene that no route takes is never played.
void ReportUnreached(const std::set<std::string, std::less<>>& reached, const engine::XmlElement& index,
                     ContentReport& report) {
    // A scene with mistakes of its own may end otherwise than it would, here or in a later chapter.
    if (report.ConcernsAny()) return;
    const std::vector<const engine::XmlElement*> entries = index.Children("chapter");
    const auto& chapters = GlobalVariables::Book().listChapter;
    for (std::size_t position = 0; position < chapters.size() && position < entries.size(); ++position) {
        for (const auto& scene : chapters[position]->listStoryScene) {
            if (scene->IsBlog() || reached.contains(scene->nameScene)) continue;
            report.Add(EntryOf(*entries[position], scene->nameScene).place,
                       fmt::format("no route reaches {}: each scene before it goes on past it, so it would "
                                   "never be played",
                                   scene->nameScene));
        }
    }
}

}  // namespace

void CheckRoutes(const engine::XmlElement& index, ContentReport& report) {
    RouteFaults faults;
    // A scene whose files have mistakes is not played: the routes through it are not judged.
    const auto endings = [&](StoryScene& scene) {
        return report.Concerns(scene.nameScene) ? Endings{{}} : EndingsOf(scene);
    };
    std::set<std::string, std::less<>> reached;
    GlobalVariables::ResetStory();
    StoryWalk(endings, [&](const ChapterRoute& route) {
        for (const auto& scene : route.scenes) reached.insert(scene->nameScene);
        faults.Judge(route, report);
    }).Walk();
    faults.Report(index, report);
    ReportUnreached(reached, index, report);
}

}  // namespace quenby::ContentChecks
