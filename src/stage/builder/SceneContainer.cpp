/*
 * Holds the stage records of a chapter: it names their fields for loading, finds scenes and
 * actors, and edits the lists. Editing goes through RemoveAt, which checks the index, and
 * AddScene, which fills a new scene from the authoring lists. FindScene hands out a pointer into
 * the scenes list, so adding a scene can leave an earlier result dangling.
 */
#include "stage/builder/SceneContainer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Fault.h"

namespace quenby {
namespace {

template <class T>
void RemoveAt(std::vector<T>& list, int index) {
    // Of three entries, 0 to 2 can be removed; -1 and 3 throw before the list is touched.
    if (index < 0 || index >= std::ssize(list))
        throw engine::Fault(fmt::format("there is no entry {} among {}", index, list.size()));
    list.erase(list.begin() + index);
}

}  // namespace

void SceneContainer::Actor::Describe(engine::Type<Actor>& type) {
    type.Field("name", &Actor::name)
        .Field("selectedClothes", &Actor::selectedClothes)
        .Field("actorObject", &Actor::actorObject)
        .Field("position", &Actor::position);
}

void SceneContainer::Moment::Describe(engine::Type<Moment>& type) {
    type.Field("selectedMoment", &Moment::selectedMoment)
        .Field("momentObject", &Moment::momentObject)
        .Field("hasGlitch", &Moment::hasGlitch);
}

void SceneContainer::Scene::Describe(engine::Type<Scene>& type) {
    type.Field("name", &Scene::name)
        .Field("selectedBackground", &Scene::selectedBackground)
        .Field("backgroundObject", &Scene::backgroundObject)
        .Field("hasProlog", &Scene::hasProlog)
        .Field("selectedProlog", &Scene::selectedProlog)
        .Field("prologObject", &Scene::prologObject)
        .Field("selectedCanvasActors", &Scene::selectedCanvasActors)
        .Field("canvasActorObjects", &Scene::canvasActorObjects)
        .Field("hasMoments", &Scene::hasMoments)
        .Field("selectedMoments", &Scene::selectedMoments)
        .Field("selectedAudio", &Scene::selectedAudio)
        .Field("audioObject", &Scene::audioObject)
        .Field("hasVideo", &Scene::hasVideo)
        .Field("actors", &Scene::actors);
}

// Looks for a figure by its record name and for a canvas actor by its template name: "Mia" matches
// a figure "Mia" or a canvas template "Actor_Mia". Empty canvas entries are skipped.
bool SceneContainer::Scene::FindActor(std::string_view actorName) const {
    const std::string objectName = fmt::format("Actor_{}", actorName);
    return std::ranges::any_of(actors, [&](const Actor& actor) { return actor.name == actorName; }) ||
           std::ranges::any_of(canvasActorObjects,
                               [&](const Template& actor) { return actor && actor->Name() == objectName; });
}

void SceneContainer::Scene::RemoveActor(int index) {
    RemoveAt(actors, index);
}

// Removes the number only; canvasActorObjects keeps its entries.
void SceneContainer::Scene::RemoveCanvasActor(int index) {
    RemoveAt(selectedCanvasActors, index);
}

void SceneContainer::Scene::RemoveMoment(int index) {
    RemoveAt(selectedMoments, index);
}

void SceneContainer::Describe(engine::Type<SceneContainer>& type) {
    type.Field("scenes", &SceneContainer::scenes);
}

engine::Asset<SceneContainer> SceneContainer::Load(std::string_view path) {
    return engine::LoadRecord<SceneContainer>(path);
}

// Names are compared exactly, and among duplicates the earliest wins.
const SceneContainer::Scene* SceneContainer::FindScene(std::string_view nameScene) const {
    const auto found = std::ranges::find(scenes, nameScene, &Scene::name);
    return found == scenes.end() ? nullptr : &*found;
}

// Every container gives the scene one actor, in the same order.
void SceneContainer::AddScene(std::string sceneName, const Actors& allActors) {
    Scene& scene = scenes.emplace_back();
    scene.name = std::move(sceneName);
    for (const ActorContainer& container : allActors.allActors) {
        // The first template listed is the figure; a container with none still adds an actor, with
        // an empty template.
        const Template figure = container.actor.empty() ? nullptr : container.actor.front();
        // The 0 is selectedClothes. The values follow the order of the members of Actor, so a
        // change there must be repeated here.
        scene.actors.push_back({container.name, 0, figure, container.position});
    }
}

}  // namespace quenby
