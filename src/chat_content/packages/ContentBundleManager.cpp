/*
 * Loads voice-over packages from the app, the cache or the server, and keeps them in one list that
 * `GetClip` searches. The scene path map filled in `Start` decides which scenes a chapter has, so
 * the chapter methods find nothing before that. Downloads run as a queue in which
 * `sceneDownloading` lets one request follow another. The packages of the open chat are held apart
 * from the voice-over, with their own routine and flag.
 */
#include "chat_content/packages/ContentBundleManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "chat_content/model/ChatConstants.h"
#include "chat_content/packages/DownloadManager.h"
#include "chat_content/voice/VoiceOverManager.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/net/ContentServer.h"
#include "engine/net/PackageCache.h"
#include "engine/net/PackageRequest.h"
#include "story/model/StoryPaths.h"
#include "story/model/StoryState.h"

using namespace engine;

namespace quenby {
namespace {

// The cache lookup and the requests must use the same version, or `IsBundleCached` would answer
// for other packages than those requested.
constexpr int packageVersion = 1;
constexpr double secondsBetweenDownloads = 0.2;

// Turns a failure into null, so that `LoadChatBundles` carries on to the stickers and still clears
// its loading flag.
Asset<Package> OpenChatPackage(std::string_view name) {
    try {
        return Package::OpenPacked(name);
    } catch (const Fault& fault) {
        Log::Error(fault.what());
        return nullptr;
    }
}

}  // namespace

ENGINE_COMPONENT(ContentBundleManager);

void ContentBundleManager::Describe(Type<ContentBundleManager>& type) {
    type.Field("basePath", &ContentBundleManager::basePath)
        .Operation("CheckVoiceOverFull", &ContentBundleManager::CheckVoiceOverFull)
        .Operation("GetClipBtn", &ContentBundleManager::GetClipBtn)
        .Operation("InitiateDownload", &ContentBundleManager::InitiateDownload);
}

void ContentBundleManager::SetUp() {
    // A second instance goes before it changes anything, so the packages of the first stay in use.
    if (instance) return DestroyNow();
    instance = this;
    Owner().KeepAcrossScreens();
    if (basePath.empty()) basePath = ContentServer::Url("Assets/");
    // The parts are joined as they are, so `basePath` has to end with a slash.
    realPath = basePath + "Android/";
}

void ContentBundleManager::Start() {
    if (Screens::Active().name != "Loading") return;
    // The map has to be filled first, since the routine started next asks it for scenes.
    Parser::PopulateDic(paths);
    StartRoutine(LoadVoiceOver());
}

// The number of chapters comes from the story book, hence the wait for it. If any voice-over
// package is already held, nothing is opened here.
Routine ContentBundleManager::LoadVoiceOver() {
    while (!GlobalVariables::storyBook) co_await NextFrame();
    Log::Info("Loading the voice-over packages");
    if (!chapterBundles.empty()) co_return;
    for (int i = 1; i <= GlobalVariables::Book().numberOfStoryChapter; ++i) LoadVoiceBundlesForChapter(i);
    Log::Info("The voice-over packages of the whole game are loaded");
}

void ContentBundleManager::LoadVoiceBundlesForChapter(int i) {
    for (const std::string& scene : ScenesOf(i)) LoadVoiceBundleForScene(std::to_string(i), scene);
}

void ContentBundleManager::LoadVoiceBundleForScene(const std::string& chapter, const std::string& scene) {
    // The same two chapters as in `HasPackedVoices`; a change to one has to be made to the other.
    if (chapter != "1" && chapter != "25") return;
    try {
        // A null package is skipped here because `AddBundle` reads the package's name.
        if (Package package = engine::Package::OpenPacked(scene)) AddBundle(std::move(package));
    } catch (const Fault&) {
        Log::Error("Nema " + chapter + " poglavlja u apk package-u!");
    }
}

// Starts from an empty result, so only the chapter checked last is described. Of three scenes, one
// a chat and one cached, a single scene is listed and the count is 1.
void ContentBundleManager::CheckChapter(int i) {
    scenesToDownload = {};
    scenesToDownload.chapterToDownload = i;
    for (const std::string& scene : ScenesOf(i)) {
        if (GlobalVariables::IsChatScene(std::to_string(i), scene)) continue;
        if (IsBundleCached(scene)) {
            Log::Info("Scena " + scene + " postoji u cache memoriji");
            continue;
        }
        ++scenesToDownload.numOfScenesToDownload;
        scenesToDownload.scenesToDownload.push_back(scene);
        Log::Info("Scena " + scene + " ne postoji u cache memoriji.");
    }
}

bool ContentBundleManager::IsBundleCached(std::string_view name) {
    return PackageCache::Contains(name, packageVersion);
}

void ContentBundleManager::LoadChapterFromCache(int chapNum) {
    for (const std::string& scene : ScenesOf(chapNum)) {
        // These requests start together and do not touch `sceneDownloading`, so they neither wait
        // for the download queue nor hold it up.
        if (!FindBundle(scene)) StartRoutine(GetSceneFromCache(scene));
    }
}

// The name is taken by value because the routine outlives the caller's list of scenes, and a
// reference would dangle after the first wait.
Routine ContentBundleManager::GetSceneFromCache(std::string sceneName) {
    PackageRequest cached(realPath + sceneName, packageVersion);
    while (!cached.IsDone()) co_await NextFrame();
    if (!cached.Result()) co_return LogFailure(sceneName, cached.Error());
    AddBundle(cached.Result());
    Log::Info("Uspesno ucitana scena iz cache memorije");
}

// Each turn waits until the previous request has cleared `sceneDownloading`, pauses, and starts
// the next. Scene "abc" of chapter 3 is asked for as "Chapter_3/abc". All scenes of the chapter
// are walked, not only those that `CheckChapter` listed.
Routine ContentBundleManager::DownloadOrLoadFullChapter(int chapNum) {
    const std::vector<std::string> scenes = ScenesOf(chapNum);
    // Reset once per walk, so that afterwards it tells whether any package of this walk lacked
    // room.
    lackedRoom = false;
    for (const std::string& scene : scenes) {
        while (sceneDownloading) co_await NextFrame();
        co_await Seconds(secondsBetweenDownloads);
        StartRoutine("GetScene", GetScene(fmt::format("Chapter_{}/{}", chapNum, scene)));
    }
}

void ContentBundleManager::StopDownloads() {
    StopRoutine("GetScene");
    // A stopped `GetScene` never reaches its own reset. Without this one, the next walk would wait
    // forever.
    sceneDownloading = false;
}

Routine ContentBundleManager::GetScene(std::string sceneName) {
    // "Chapter_3/abc" gives "abc". Without a slash, `npos + 1` wraps to 0 and the whole name is
    // kept.
    const std::string scene = sceneName.substr(sceneName.rfind('/') + 1);
    Log::Info("Krece download korutina");
    PackageRequest download(realPath + sceneName, packageVersion);
    sceneDownloading = true;
    while (!download.IsDone()) {
        Log::Info(fmt::format("{}%", download.Progress()));
        co_await NextFrame();
    }
    sceneDownloading = false;
    lackedRoom |= download.LacksRoom();
    // A failed scene is not passed to `SceneLoaded`, so the download screen goes on counting it as
    // missing.
    if (!download.Result()) co_return LogFailure(scene, download.Error());
    AddBundle(download.Result());
    Log::Info("Uspesno skinuta scena");
    // This component outlasts the download screen, so there may be nobody left to tell.
    if (DownloadManager::instance) DownloadManager::instance->SceneLoaded(scene);
}

// Chat scenes have no voice-over package, so their failures are expected and stay out of the log.
// A scene that the map does not know is logged.
void ContentBundleManager::LogFailure(std::string_view scene, const std::string& error) const {
    const auto path = std::ranges::find(paths, scene, &ScenePath::scene);
    const bool hasNoPackage = path != paths.end() && GlobalVariables::IsChatScene(path->chapter, scene);
    if (!hasNoPackage) Log::Error("Error: " + error);
}

std::vector<std::string> ContentBundleManager::ScenesOf(int chapter) const {
    return Parser::FindElementsInDictionary(paths, std::to_string(chapter));
}

ContentBundleManager::Package ContentBundleManager::FindBundle(std::string_view name) const {
    const auto found = std::ranges::find(chapterBundles, name, &engine::Package::Name);
    return found == chapterBundles.end() ? nullptr : *found;
}

// The package must not be null. Replacing the entry of the same name keeps each name in the list
// once, which `FindBundle` relies on as it returns the first match.
void ContentBundleManager::AddBundle(Package package) {
    // The newer one is kept, since the older may have been found damaged and fetched again.
    const auto known = std::ranges::find(chapterBundles, package->Name(), &engine::Package::Name);
    (known == chapterBundles.end() ? chapterBundles.emplace_back() : *known) = std::move(package);
}

// Splits from the right, so a package name may itself contain dashes: "a-b-2-7" is clip "2-7" of
// package "a-b". A name with fewer than two dashes gives null.
Asset<AudioClip> ContentBundleManager::GetClip(std::string_view fullName) const {
    const std::size_t beforeLine = fullName.rfind('-');
    if (beforeLine == std::string_view::npos) return nullptr;
    const std::size_t beforeItem = fullName.substr(0, beforeLine).rfind('-');
    if (beforeItem == std::string_view::npos) return nullptr;
    const Package package = FindBundle(fullName.substr(0, beforeItem));
    return package ? package->Clip(fullName.substr(beforeItem + 1)) : nullptr;
}

void ContentBundleManager::LoadChapter(std::string chapterName) {
    // Also stops a load still under way, which could otherwise put its packages in place of the
    // new ones.
    UnloadChatBundles();
    StartRoutine("LoadChatBundles", LoadChatBundles(std::move(chapterName)));
}

Routine ContentBundleManager::LoadChatBundles(std::string chapterName) {
    loadingChatBundles = true;
    co_await NextFrame();
    currentChapter = OpenChatPackage(chapterName);
    co_await NextFrame();
    emotions = OpenChatPackage(ChatApp::GlobalVariables::emotions);
    // Reached even when a package failed to open, so whoever waits on the flag is released and
    // then finds null.
    loadingChatBundles = false;
}

ContentBundleManager::PendingAsset ContentBundleManager::StartRequestChapter(
    std::string_view fileName) const {
    return currentChapter ? currentChapter->Request(fileName) : nullptr;
}

ContentBundleManager::PendingAsset ContentBundleManager::StartRequestEmotions(
    std::string_view fileName) const {
    return emotions ? emotions->Request(fileName) : nullptr;
}

void ContentBundleManager::UnloadChatBundles() {
    // The routine is stopped before the packages are dropped, as it would set them again later.
    // Once stopped it cannot clear its flag, so that is done here.
    StopRoutine("LoadChatBundles");
    loadingChatBundles = false;
    currentChapter = emotions = nullptr;
    request = nullptr;
}

void ContentBundleManager::CheckVoiceOverFull() {
    scenesToDownload.numOfScenesToDownload = 0;
    scenesToDownload.scenesToDownload.clear();
    for (int i = 2; i < VoiceOverManager::instance->voiceOverAvailableChapterCount; ++i) CheckChapter(i);
}

void ContentBundleManager::GetClipBtn() const {
    for (const ScenePath& path : paths) {
        // Probes for the clip "0-0", so a loaded package without that clip is reported as not
        // loaded.
        const bool isLoaded = GetClip(path.scene + "-0-0") != nullptr;
        Log::Info((isLoaded ? "Uspesno ucitana scena" : "Nije ucitana i skinuta scena ") + path.scene);
    }
}

}  // namespace quenby
