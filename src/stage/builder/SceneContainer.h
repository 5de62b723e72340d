#pragma once

#include "engine/audio/AudioClip.h"
#include "stage/builder/AuthoringAssets.h"

namespace quenby {

/// What stands on stage in each scene of a chapter.
struct SceneContainer {
    using Template = engine::Asset<engine::Template>;

    struct Actor {
        static void Describe(engine::Type<Actor>& type);

        const Template& GetActor() const { return actorObject; }
        /// Every actor stands at the origin of its holder, whatever `position` says.
        engine::Vec3 GetPosition() const { return engine::Vec3(0); }

        std::string name;
        int selectedClothes = 0;
        Template actorObject;
        engine::Vec3 position{0};
    };

    struct Moment {
        static void Describe(engine::Type<Moment>& type);

        int selectedMoment = 0;
        Template momentObject;
        /// A dream.
        bool hasGlitch = false;
    };

    struct Scene {
        static void Describe(engine::Type<Scene>& type);

        /// Whether the actor is on this stage, as a figure or on the canvas.
        bool FindActor(std::string_view actorName) const;

        /// An index outside the list is a `Fault`.
        void AddNewActor() { actors.emplace_back(); }
        void RemoveActor(int index);
        void AddNewCanvasActor() { selectedCanvasActors.push_back(0); }
        void RemoveCanvasActor(int index);
        void AddNewMoment() { selectedMoments.emplace_back(); }
        void RemoveMoment(int index);

        std::string name;
        /// Scenes that follow each other with the same number share the background.
        int selectedBackground = 0;
        Template backgroundObject;
        bool hasProlog = false;
        int selectedProlog = 0;
        Template prologObject;
        /// One number for each of `canvasActorObjects` that is built.
        std::vector<int> selectedCanvasActors;
        std::vector<Template> canvasActorObjects;
        bool hasMoments = false;
        std::vector<Moment> selectedMoments;
        int selectedAudio = 0;
        engine::Asset<engine::AudioClip> audioObject;
        bool hasVideo = false;
        std::vector<Actor> actors;
    };

    static void Describe(engine::Type<SceneContainer>& type);
    static engine::Asset<SceneContainer> Load(std::string_view path);

    /// The first of that name, or null.
    const Scene* FindScene(std::string_view nameScene) const;
    void AddScene(std::string sceneName, const Actors& allActors);

    std::vector<Scene> scenes;
};

}  // namespace quenby
