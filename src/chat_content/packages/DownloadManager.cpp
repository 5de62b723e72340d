/*
 * Drives the download screen from the list of missing scenes to the start of the chapter.
 * `CheckChapter` must have filled that list before the screen opens. One routine walks the queue
 * and sets `isQueueDone`, while the other polls that flag against a time limit. Meanwhile
 * `ContentBundleManager` reports each package that arrives, which moves the progress display.
 */
#include "chat_content/packages/DownloadManager.h"

#include <fmt/format.h>

#include "chat_content/packages/ContentBundleManager.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "localisation_sound/LanguageManager.h"
#include "localisation_sound/LocalisedText.h"
#include "story/navigation/ScenaControler.h"

using namespace engine;

namespace quenby {
namespace {

constexpr double secondsToLeave = 1;
// Comes on top of `secondsToLeave`, so after a failure the screen stays for 2.5 seconds.
constexpr double secondsToReadFailure = 1.5;
/// Of game time. After this the chapter starts without the packages that have not come yet.
constexpr double mostSecondsForAll = 45;

}  // namespace

ENGINE_COMPONENT(DownloadManager);

void DownloadManager::Describe(Type<DownloadManager>& type) {
    type.Field("progressNum", &DownloadManager::progressNum)
        .Field("progressSlider", &DownloadManager::progressSlider)
        .Field("downloadText", &DownloadManager::downloadText)
        .Field("failureNotice", &DownloadManager::failureNotice);
}

void DownloadManager::SetUp() {
    if (instance) return Owner().DestroyNow();
    instance = this;
    downloadText->SetText(LanguageManager::downloadingContent);
}

void DownloadManager::OnDestroy() {
    const Ref<ContentBundleManager> packages = ContentBundleManager::instance;
    // A duplicate destroyed in `SetUp` is not `instance`, and so does not stop the download of the
    // real one.
    if (instance != this || !packages || !packages->sceneDownloading) return;
    Log::Info("The voice-over download ends with the screen");
    packages->StopDownloads();
}

// Takes copies, so a later chapter check cannot change the totals while this screen counts.
void DownloadManager::InitiateMissingSceneDownload() {
    const DownloadData& request = ContentBundleManager::instance->scenesToDownload;
    numberOfDownloadableScenes = request.numOfScenesToDownload;
    chapterToDownload = request.chapterToDownload;
    missingScenes = {request.scenesToDownload.begin(), request.scenesToDownload.end()};
    UpdateProgress();
    StartRoutine(CheckForFinishedDownload());
}

void DownloadManager::SceneLoaded(const std::string& scene) {
    // `erase` gives 1 for a missing scene and 0 otherwise. Scenes that were cached already or are
    // reported twice leave the count alone, and it never exceeds the total.
    numberOfDownloadedScenes += static_cast<int>(missingScenes.erase(scene));
    UpdateProgress();
}

void DownloadManager::UpdateProgress() {
    progressNum->SetText(fmt::format("{} / {}", numberOfDownloadedScenes, numberOfDownloadableScenes));
    const auto loaded = static_cast<float>(numberOfDownloadedScenes);
    // Three of four gives 0.75. When nothing was missing the count stays 0, which avoids dividing
    // zero by zero.
    progressSlider->SetValue(loaded == 0 ? 0 : loaded / static_cast<float>(numberOfDownloadableScenes));
}

Routine DownloadManager::Download() {
    const Ref<ContentBundleManager> packages = ContentBundleManager::instance;
    co_await packages->DownloadOrLoadFullChapter(chapterToDownload);
    while (packages->sceneDownloading) co_await NextFrame();
    isQueueDone = true;
}

Routine DownloadManager::CheckForFinishedDownload() {
    const Ref<ContentBundleManager> packages = ContentBundleManager::instance;
    StartRoutine("Download", Download());
    const double end = Time::Now() + mostSecondsForAll;
    while (!isQueueDone && Time::Now() < end) co_await NextFrame();
    if (!isQueueDone) {
        Log::Error("The voice-over took too long to download");
        // Both have to stop. If only the request were cancelled, the cleared flag would let the
        // walk start the next scene.
        StopRoutine("Download");
        packages->StopDownloads();
    }
    // Decided by what is still missing, so the notice also appears when the queue ended in time
    // but a package failed.
    if (!missingScenes.empty()) {
        if (packages->lackedRoom) failureNotice->GetComponent<LocalisedText>()->SetKey("downloadNoRoom");
        failureNotice->SetActive(true);
        co_await Seconds(secondsToReadFailure);
    }
    co_await Seconds(secondsToLeave);
    LoadNextScene();
}

void DownloadManager::LoadNextScene() {
    const Ref<ScenaControler> navigation = ScenaControler::OfScreen();
    // Something else may have begun to leave the screen during the waits, and a second change of
    // screen must not follow.
    if (!navigation->IsLeaving()) navigation->GoToNextScene();
}

}  // namespace quenby
