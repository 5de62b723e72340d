#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chat_content/model/DownloadData.h"
#include "chat_content/model/ScenePaths.h"
#include "engine/net/Package.h"
#include "engine/scene/Component.h"

namespace quenby {

/// Owns the packages that are loaded at run time: the voice-over of each story scene, packed with the app or
/// downloaded, and the photos and stickers of the open chat. The first one lasts for the whole run.
class ContentBundleManager final : public engine::Component {
public:
    using Package = engine::Asset<engine::Package>;
    using PendingAsset = std::shared_ptr<engine::AssetRequest>;

    static void Describe(engine::Type<ContentBundleManager>& type);

    static inline engine::Ref<ContentBundleManager> instance;

    /// Fills `scenesToDownload` with what the cache lacks of that chapter, counted from 1.
    void CheckChapter(int i);
    static bool IsBundleCached(std::string_view name);
    void LoadChapterFromCache(int chapNum);
    /// Asks for the chapter's packages one at a time, and ends as soon as the last request has started.
    engine::Routine DownloadOrLoadFullChapter(int chapNum);
    /// Cancels the request of the download queue that is running.
    void StopDownloads();
    /// The clip "PACKAGE-ITEM-LINE" of a loaded package, or null.
    engine::Asset<engine::AudioClip> GetClip(std::string_view fullName) const;

    /// Loads the chat package of that name, and then the stickers.
    void LoadChapter(std::string chapterName);
    /// These give null while their package is not loaded.
    PendingAsset StartRequestChapter(std::string_view fileName) const;
    PendingAsset StartRequestEmotions(std::string_view fileName) const;
    /// Once this is false, a chat package that is still missing will not come.
    bool IsLoadingChatBundles() const { return loadingChatBundles; }
    void UnloadChatBundles();

    const Package& CurrentChapter() const { return currentChapter; }
    const Package& Emotions() const { return emotions; }
    const PendingAsset& Request() const { return request; }
    void SetCurrentChapter(Package package) { currentChapter = std::move(package); }
    void SetEmotions(Package package) { emotions = std::move(package); }
    void SetRequest(PendingAsset pending) { request = std::move(pending); }

    /// For a debug control.
    void CheckVoiceOverFull();
    void GetClipBtn() const;
    void InitiateDownload() {}

    void SetUp() override;
    void Start() override;

    ScenePaths paths;
    DownloadData scenesToDownload;
    /// The loaded voice-over packages, each once.
    std::vector<Package> chapterBundles;
    /// A request of the download queue is running.
    bool sceneDownloading = false;
    /// A package came, but there was no room to keep it.
    bool lackedRoom = false;

private:
    engine::Routine LoadVoiceOver();
    void LoadVoiceBundlesForChapter(int i);
    void LoadVoiceBundleForScene(const std::string& chapter, const std::string& scene);
    engine::Routine GetSceneFromCache(std::string sceneName);
    /// `sceneName` is "Chapter_N/SCENE".
    engine::Routine GetScene(std::string sceneName);
    engine::Routine LoadChatBundles(std::string chapterName);

    std::vector<std::string> ScenesOf(int chapter) const;
    Package FindBundle(std::string_view name) const;
    void AddBundle(Package package);
    void LogFailure(std::string_view scene, const std::string& error) const;

    Package currentChapter, emotions;
    PendingAsset request;
    bool loadingChatBundles = false;
    /// The package server's folder; by default "Assets/" on the content server.
    std::string basePath;
    std::string realPath;
};

}  // namespace quenby
