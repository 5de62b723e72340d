/*
 * Builds each chapter's stage file off screen and compares what the story's lines ask for with
 * what the stage holds. CheckStages walks the loaded book, CheckChapterStage builds one stage
 * file, and CheckRecord builds each scene's record and then reads the scene's lines. The findings
 * reach the report by two ways: directly through Add, or through the log, where the Log::At
 * objects in scope give the place. The book must be loaded beforehand, and the built objects must
 * outlive the checks, since the wardrobe is a bare pointer into them.
 */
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
#include "stage/actors/ActorClothesControl.h"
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

/// The name of the heroine's figure, whom the outfit commands dress.
constexpr std::string_view heroine = "Me";

using Names = std::set<std::string, std::less<>>;

/// The effects that `ParticleName_` shows or hides: the objects of the gameplay screen's back canvas.
Names Particles() {
    Names names;
    // Only the direct children of a top-level CanvasBack object count; an effect nested deeper
    // would be reported as unknown.
    for (const engine::XmlElement& object : engine::LoadExpanded("Screens/Gameplay").children) {
        if (object.AttributeOr("name", "") != "CanvasBack") continue;
        for (const engine::XmlElement* child : object.Children("object"))
            names.insert(child->AttributeOr("name", ""));
    }
    return names;
}

/// A scene's stage, as the scene builder would put it together, on a holder that goes with the stage.
/// Answers the heroine's wardrobe, when she stands on it.
const ActorClothesControl* BuildRecord(const SceneContainer::Scene& record, Object& holder) {
    // Each template is paired with its field's name, so that the fault for an empty one can say
    // which part of the record is lacking.
    std::vector<std::pair<const SceneContainer::Template*, std::string_view>> parts{
        {&record.backgroundObject, "backgroundObject"}};
    if (record.hasProlog) parts.emplace_back(&record.prologObject, "prologObject");
    // Stops at the shorter of the two lists: with 3 selected actors and 2 objects, 2 parts are
    // built.
    for (std::size_t i = 0; i < record.selectedCanvasActors.size() && i < record.canvasActorObjects.size();
         ++i)
        parts.emplace_back(&record.canvasActorObjects[i], "canvasActorObjects");
    if (record.hasMoments) {
        for (const SceneContainer::Moment& moment : record.selectedMoments)
            parts.emplace_back(&moment.momentObject, "momentObject");
    }
    for (const SceneContainer::Actor& actor : record.actors)
        parts.emplace_back(&actor.actorObject, "actorObject");
    const ActorClothesControl* wardrobe = nullptr;
    for (const auto& [part, field] : parts) {
        // The first empty template ends the build, and the parts after it are not tried.
        if (!*part) throw engine::Fault(fmt::format("the record of {} lacks its {}", record.name, field));
        const Object& built = engine::BuildObject((*part)->Element(), &holder);
        // The pointer belongs to the object just built under the holder, so it is valid only while
        // the holder lives.
        if (built.Name() == heroine) wardrobe = built.GetComponentInChildren<ActorClothesControl>().get();
    }
    return wardrobe;
}

/// One scene on its built stage.
struct BuiltScene {
    // The members are references and a bare pointer, so a BuiltScene must not outlive the call
    // that checks its scene.
    const StoryScene& scene;
    const SceneContainer::Scene& record;
    const ActorClothesControl* wardrobe;
    const Names& particles;
    ContentReport& report;

    // Needs an action with at least one parameter, because the first one goes into the message;
    // CheckActions sees to that.
    void Fail(const ActionStory& action, std::string_view what) const {
        report.Add(action.place,
                   fmt::format("{}_{}: {}", action.function, action.listParameter.front(), what));
    }
};

/// What a line's or an answer's action names, looked up as the stage and the sound hub look it up.
void CheckAction(const BuiltScene& on, const ActionStory& action) {
    // The branches form one chain, so an action gets at most one finding, and functions that no
    // branch names pass without a check.
    const std::string& name = action.listParameter.front();
    const SceneContainer::Scene& record = on.record;
    // An action ShowItem with the parameter Phone needs a canvas object named exactly
    // ShowItem_Phone. An empty template holds nothing.
    const auto holds = [&](const SceneContainer::Template& shown) {
        return shown && shown->Name() == "ShowItem_" + name;
    };
    // A MomentAnimStay whose parameter is not a number is left alone; only a number is taken as an
    // index into the moments.
    const bool isMoment = action.function == "MomentAnimStay" && engine::TryParseInt(name).has_value();
    const int moment = engine::TryParseInt(name).value_or(0);
    // A record with hasMoments off counts as having none, even if its list is filled.
    const std::size_t moments = record.hasMoments ? record.selectedMoments.size() : 0;
    if (action.function == "ShowItem" && std::ranges::none_of(record.canvasActorObjects, holds)) {
        on.Fail(action, fmt::format("the stage of {} holds no ShowItem_{}, so nothing would be held out",
                                    on.scene.nameScene, name));
    } else if (action.function == "SoundOn" && !SoundManager::IsCue(name)) {
        on.Fail(action,
                "there is no such effect of Audio/Effects nor tune of the story, so nothing would sound");
    } else if (action.function.starts_with("ChangeHairstyle") &&
               !GlobalEnum::IsMember<GlobalEnum::HairType>(name)) {
        // The prefix test takes in every function whose name begins this way, and the message
        // lists the valid names from the enum itself, so it stays right when hairstyles are added.
        on.Fail(action, fmt::format("there is no such hairstyle. The hairstyles are {}",
                                    fmt::join(GlobalEnum::NamesOf<GlobalEnum::HairType>(), ", ")));
    } else if (action.function.starts_with("ChangeClothes") && !on.wardrobe) {
        // This branch must stay ahead of the next one, which uses the wardrobe without testing it
        // for null.
        on.Fail(action, fmt::format("the heroine does not stand on the stage of {}, so nobody would change",
                                    on.scene.nameScene));
    } else if (action.function.starts_with("ChangeClothes") && name != "0" &&
               on.wardrobe->Costume(name).IsEmpty()) {
        // Outfit 0 is accepted without a lookup. With 4 entries in clothes the message gives the
        // range as 0 to 3.
        on.Fail(action, fmt::format("the heroine's wardrobe has no outfit {}: its outfits are 0 to {}", name,
                                    std::ssize(on.wardrobe->clothes) - 1));
    } else if (isMoment &&
               (moment < 0 || moment >= std::ssize(record.selectedMoments) || !record.hasMoments)) {
        // With 2 moments, 0 and 1 pass, while 2 and -1 are reported.
        on.Fail(action, fmt::format("the stage of {} has {} moment{}, counted from 0", on.scene.nameScene,
                                    moments, moments == 1 ? "" : "s"));
    } else if (action.function == "ParticleName" && !on.particles.contains(name)) {
        on.Fail(action, fmt::format("the gameplay screen has no such effect. It has {}",
                                    fmt::join(on.particles, ", ")));
    }
}

void CheckActions(const BuiltScene& on, const std::vector<ActionStory>& actions) {
    for (const ActionStory& action : actions) {
        if (!action.listParameter.empty()) CheckAction(on, action);
    }
}

/// The face of a speaker who is a picture, as the stage looks it up, and what the line names.
void CheckLine(const BuiltScene& on, const Line& line) {
    // While this object lives, whatever the picture lookup logs is put down to this line of the
    // story.
    const engine::Log::At at(line.place.ToString());
    const auto actor = GlobalVariables::Book().GetActorData(line.actor);
    const std::string_view emotion = GlobalEnum::NameOf(line.emotion);
    // The lookup runs only for an actor who is known, drawn from a picture and present in this
    // scene's record. Skeletal figures, actors without a texture and voices from off the stage are
    // passed over.
    if (actor && !actor->isSkeletal && !actor->texture.empty() && on.record.FindActor(line.actor) &&
        !GlobalVariables::GetSpriteEmotion(emotion, *actor, line.place)) {
        on.report.Add(line.place,
                      fmt::format("{} has no picture for {} in Texture/{}.svg, so the line would show "
                                  "no face",
                                  line.actor, emotion, actor->texture));
    }
    CheckActions(on, line.actions);
}

void CheckScene(const BuiltScene& on) {
    for (const auto& item : on.scene.listStoryItems) {
        if (const auto run = std::dynamic_pointer_cast<StoryLine>(item)) {
            for (const auto& line : run->listLines) CheckLine(on, *line);
        } else if (const auto choice = std::dynamic_pointer_cast<Choices>(item)) {
            // A choice is covered in full, whichever answer a player would take: the question, the
            // actions of each answer and the lines of each response. Answers carry actions but are
            // not checked as spoken lines.
            CheckLine(on, *choice->question);
            for (const auto& answer : choice->listAnswers) CheckActions(on, answer->actions);
            for (const auto& response : choice->listResponses) {
                for (const auto& line : response->listLines) CheckLine(on, *line);
            }
        }
    }
}

void CheckRecord(const StoryChapter& chapter, const SceneContainer::Scene& record, Object& holder,
                 const Names& particles, ContentReport& report) {
    const ActorClothesControl* wardrobe = nullptr;
    // Caught here so that one faulty record does not stop the chapter's other scenes. The wardrobe
    // then stays null, and the lines are still checked.
    try {
        wardrobe = BuildRecord(record, holder);
    } catch (const engine::Fault& fault) {
        engine::Log::Error(fault.what());
    }
    // The stage is built before this lookup, so a record is tried out even when no scene of the
    // chapter answers to its name; an index past the end means that there are no lines to read.
    const int index = chapter.IndexOfScene(record.name);
    if (index >= std::ssize(chapter.listStoryScene)) return;
    StoryScene& scene = *chapter.listStoryScene[index];
    // A scene whose files have mistakes is told of them already.
    if (scene.IsBlog() || GlobalVariables::IsChatScene(scene.nameChapter, scene.nameScene) ||
        report.Concerns(scene.nameScene))
        return;
    // The scene is read into the loaded book itself, and CheckScene then goes through its items,
    // so the order matters.
    Parser::ReadXMLScene(scene);
    CheckScene(BuiltScene{scene, record, wardrobe, particles, report});
}

void CheckChapterStage(const StoryChapter& chapter, int number, const Names& particles,
                       ContentReport& report) {
    const std::string path = fmt::format("Stages/{}", number);
    // A chapter without a stage file is skipped here without a finding.
    if (!engine::Resources::Find(path + ".xml")) return;
    const std::optional<StageRecords> places = ReadStageRecords(number, report);
    // Declared outside the try block so that it still holds in the handler below. The record's own
    // place is gone by then, and the fault is put down to the stage file as a whole.
    const engine::Log::At inFile(path + ".xml");
    try {
        const Roots roots = engine::BuildScreen(engine::LoadExpanded(path));
        for (const auto& root : roots) {
            for (const engine::Ref<ChapterHolder>& holder : root->GetComponentsInChildren<ChapterHolder>()) {
                if (!holder->chapter) continue;
                for (const SceneContainer::Scene& record : holder->chapter->scenes) {
                    // Without places the iterator is a dummy, which the next condition never
                    // compares because it tests places first.
                    const auto place = places ? places->find(record.name) : StageRecords::const_iterator();
                    const engine::Log::At at(places && place != places->end() ? place->second.place.ToString()
                                                                              : path + ".xml");
                    // The parts of every record are built under the same root and stay there until
                    // the roots go at the end of the try block.
                    CheckRecord(chapter, record, *root, particles, report);
                }
            }
        }
    } catch (const engine::Fault& fault) {
        engine::Log::Error(fault.what());
    }
}

}  // namespace

void CheckStages(ContentReport& report) {
    // Read once for all chapters and outside any try block here, so a fault in the gameplay screen
    // goes to the caller before a stage is checked.
    const Names particles = Particles();
    const auto& chapters = GlobalVariables::Book().listChapter;
    for (std::size_t position = 0; position < chapters.size(); ++position) {
        // Promotion chapters are skipped but keep their place in the count: if the second of three
        // is one, the files tried are Stages/1 and Stages/3.
        if (chapters[position]->state == ChapterStatus::Promotion) continue;
        CheckChapterStage(*chapters[position], static_cast<int>(position) + 1, particles, report);
    }
}

}  // namespace quenby
