#include "tools/content/StageCheck.h"

#include <set>

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/TemplateExpansion.h"
#include "localisation_sound/SoundManager.h"
#include "stage/builder/ChapterHolder.h"
#include "story/StorySprites.h"
#include "story/model/Choices.h"
#include "story/model/SceneFile.h"
#include "story/model/StoryPaths.h"
#include "story/model/StoryState.h"
#include "tools/model/ContentReport.h"
#include "tools/model/StageRecords.h"

namespace quenby {
namespace {

using engine::Object;
using Roots = std::vector<std::unique_ptr<Object>>;

/// A scene's stage, as the scene builder would put it together, on a holder that goes with the stage.
void BuildRecord(const SceneContainer::Scene& record, Object& holder) {
    std::vector<std::pair<const SceneContainer::Template*, std::string_view>> parts{
        {&record.backgroundObject, "backgroundObject"}};
    if (record.hasProlog) parts.emplace_back(&record.prologObject, "prologObject");
    for (std::size_t i = 0; i < record.selectedCanvasActors.size() && i < record.canvasActorObjects.size();
         ++i)
        parts.emplace_back(&record.canvasActorObjects[i], "canvasActorObjects");
    if (record.hasMoments) {
        for (const SceneContainer::Moment& moment : record.selectedMoments)
            parts.emplace_back(&moment.momentObject, "momentObject");
    }
    for (const SceneContainer::Actor& actor : record.actors)
        parts.emplace_back(&actor.actorObject, "actorObject");
    for (const auto& [part, field] : parts) {
        if (!*part) throw engine::Fault(fmt::format("the record of {} lacks its {}", record.name, field));
        engine::BuildObject((*part)->Element(), &holder);
    }
}

using Names = std::set<std::string, std::less<>>;

/// The effects that `ParticleName_` shows or hides: the objects of the gameplay screen's back canvas.
Names Particles() {
    Names names;
    for (const engine::XmlElement& object : engine::LoadExpanded("Screens/Gameplay").children) {
        if (object.AttributeOr("name", "") != "CanvasBack") continue;
        for (const engine::XmlElement* child : object.Children("object"))
            names.insert(child->AttributeOr("name", ""));
    }
    return names;
}

/// What a line's or an answer's actions name, looked up as the stage and the sound hub look them up.
void CheckActions(const std::vector<ActionStory>& actions, const StoryScene& scene,
                  const SceneContainer::Scene& record, const Names& particles) {
    for (const ActionStory& action : actions) {
        if (action.listParameter.empty()) continue;
        const std::string& name = action.listParameter.front();
        const std::string place = action.place.ToString();
        if (action.function == "ShowItem") {
            const std::string prop = "ShowItem_" + name;
            const auto holds = [&](const SceneContainer::Template& shown) {
                return shown && shown->Name() == prop;
            };
            if (std::ranges::none_of(record.canvasActorObjects, holds)) {
                engine::Log::Error(
                    fmt::format("{}: the stage of {} holds no {}, so nothing would be held out", place,
                                scene.nameScene, prop));
            }
        } else if (action.function == "SoundOn" && !SoundManager::IsCue(name)) {
            engine::Log::Error(
                fmt::format("{}: SoundOn_{}: there is no such effect of Audio/Effects nor tune of "
                            "the story, so nothing would sound",
                            place, name));
        } else if (action.function.starts_with("ChangeHairstyle") &&
                   !GlobalEnum::IsMember<GlobalEnum::HairType>(name)) {
            engine::Log::Error(fmt::format("{}: {}_{}: there is no such hairstyle. The hairstyles are {}",
                                           place, action.function, name,
                                           fmt::join(GlobalEnum::NamesOf<GlobalEnum::HairType>(), ", ")));
        } else if (const auto moment =
                       action.function == "MomentAnimStay" ? engine::TryParseInt(name) : std::nullopt;
                   moment &&
                   (!record.hasMoments || *moment < 0 || *moment >= std::ssize(record.selectedMoments))) {
            const std::size_t count = record.hasMoments ? record.selectedMoments.size() : 0;
            engine::Log::Error(
                fmt::format("{}: MomentAnimStay_{}: the stage of {} has {} moment{}, counted from 0", place,
                            name, scene.nameScene, count, count == 1 ? "" : "s"));
        } else if (action.function == "ParticleName" && !particles.contains(name)) {
            engine::Log::Error(
                fmt::format("{}: ParticleName_{}: the gameplay screen has no such effect. It has {}", place,
                            name, fmt::join(particles, ", ")));
        }
    }
}

/// The face of each speaker who is a picture, and what each line and answer names.
void CheckLines(const StoryScene& scene, const SceneContainer::Scene& record, const Names& particles,
                ContentReport& report) {
    const auto check = [&](const Line& line) {
        const engine::Log::At at(line.place.ToString());
        const auto actor = GlobalVariables::Book().GetActorData(line.actor);
        const std::string_view emotion = GlobalEnum::NameOf(line.emotion);
        if (actor && !actor->isSkeletal && !actor->texture.empty() && record.FindActor(line.actor) &&
            !GlobalVariables::GetSpriteEmotion(emotion, *actor, line.place)) {
            report.Add(
                line.place,
                fmt::format("{} has no picture for {} in Texture/{}.svg, so the line would show no face",
                            line.actor, emotion, actor->texture));
        }
        CheckActions(line.actions, scene, record, particles);
    };
    for (const auto& item : scene.listStoryItems) {
        if (const auto run = std::dynamic_pointer_cast<StoryLine>(item)) {
            for (const auto& line : run->listLines) check(*line);
        } else if (const auto choice = std::dynamic_pointer_cast<Choices>(item)) {
            check(*choice->question);
            for (const auto& answer : choice->listAnswers)
                CheckActions(answer->actions, scene, record, particles);
            for (const auto& response : choice->listResponses) {
                for (const auto& line : response->listLines) check(*line);
            }
        }
    }
}

void CheckChapterStage(const StoryChapter& chapter, int number, const Names& particles,
                       ContentReport& report) {
    const std::string path = fmt::format("Stages/{}", number);
    if (!engine::Resources::Find(path + ".xml")) return;
    const std::optional<StageRecords> places = ReadStageRecords(number, report);
    const engine::Log::At inFile(path + ".xml");
    try {
        const Roots roots = engine::BuildScreen(engine::LoadExpanded(path));
        for (const auto& root : roots) {
            for (const engine::Ref<ChapterHolder>& holder : root->GetComponentsInChildren<ChapterHolder>()) {
                if (!holder->chapter) continue;
                for (const SceneContainer::Scene& record : holder->chapter->scenes) {
                    const auto place = places ? places->find(record.name) : StageRecords::const_iterator();
                    const engine::Log::At at(places && place != places->end() ? place->second.place.ToString()
                                                                              : path + ".xml");
                    try {
                        BuildRecord(record, *root);
                    } catch (const engine::Fault& fault) {
                        engine::Log::Error(fault.what());
                    }
                    const int index = chapter.IndexOfScene(record.name);
                    if (index >= std::ssize(chapter.listStoryScene)) continue;
                    StoryScene& scene = *chapter.listStoryScene[index];
                    if (scene.IsBlog() || GlobalVariables::IsChatScene(scene.nameChapter, scene.nameScene))
                        continue;
                    // A scene whose files have mistakes is told of them already.
                    if (report.Concerns(scene.nameScene)) continue;
                    Parser::ReadXMLScene(scene);
                    CheckLines(scene, record, particles, report);
                }
            }
        }
    } catch (const engine::Fault& fault) {
        engine::Log::Error(fault.what());
    }
}

}  // namespace

void CheckStages(ContentReport& report) {
    const Names particles = Particles();
    const auto& chapters = GlobalVariables::Book().listChapter;
    for (std::size_t position = 0; position < chapters.size(); ++position) {
        if (chapters[position]->state == ChapterStatus::Promotion) continue;
        CheckChapterStage(*chapters[position], static_cast<int>(position) + 1, particles, report);
    }
}

}  // namespace quenby
