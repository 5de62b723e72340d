#pragma once

#include <set>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace quenby {

/// The download screen: fetches the voice-over that the last chapter check found missing, and then starts the
/// chapter, whether all of it came or not, and at the latest after a while.
class DownloadManager final : public engine::Component {
public:
    static void Describe(engine::Type<DownloadManager>& type);

    static inline engine::Ref<DownloadManager> instance;

    /// Counts the scene's package if it was missing.
    void SceneLoaded(const std::string& scene);
    void UpdateProgress();

    void SetUp() override;
    void Start() override { InitiateMissingSceneDownload(); }
    /// Leaving the screen ends the download that is under way, so that the next visit need not wait for it.
    void OnDestroy() override;

private:
    void InitiateMissingSceneDownload();
    /// Walks the chapter's packages one at a time.
    engine::Routine Download();
    /// Waits for them, for a while, and then starts the chapter.
    engine::Routine CheckForFinishedDownload();
    void LoadNextScene();

    engine::Ref<engine::Label> progressNum;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Label> downloadText;
    /// Shown when a package did not come.
    engine::Ref<engine::Object> failureNotice;
    int numberOfDownloadableScenes = 0;
    int numberOfDownloadedScenes = 0;
    int chapterToDownload = 1;
    bool isQueueDone = false;
    std::set<std::string> missingScenes;
};

}  // namespace quenby
