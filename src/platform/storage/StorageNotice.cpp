/*
 * Polls the player's files about once a second and turns each change it finds into one message on
 * a panel. `Watch` asks `News` for a key, and `Show` puts it up and restarts the countdown. Totals
 * kept elsewhere are compared with the copies last told, so a change is reported once.
 */
#include "platform/storage/StorageNotice.h"

#include "engine/core/PlayerFile.h"
#include "localisation_sound/LocalisedText.h"

using namespace engine;

namespace quenby {
namespace {

constexpr double secondsBetweenChecks = 1, secondsShown = 6;

std::string SaveFailureKey(const std::error_code& error) {
    if (IsOutOfRoom(error)) return "saveFailed";
    return IsReadOnly(error) ? "saveFailedReadOnly" : "saveFailedOther";
}

}  // namespace

ENGINE_COMPONENT(StorageNotice);

void StorageNotice::Describe(Type<StorageNotice>& type) {
    type.Field("notice", &StorageNotice::notice);
}

void StorageNotice::SetUp() {
    // A second copy destroys its own object and returns before its routine starts.
    if (instance) return Owner().DestroyNow();
    instance = this;
    Owner().KeepAcrossScreens();
    StartRoutine(Watch());
}

Routine StorageNotice::Watch() {
    for (;;) {
        co_await RealSeconds(secondsBetweenChecks);
        secondsLeft -= secondsBetweenChecks;
        // `News` overwrites `isSaveFailing`, so the old value must be kept first; a recovery shows
        // only as true before and false after.
        const bool wasSaveFailing = isSaveFailing;
        if (std::string key = News(); !key.empty()) {
            Show(std::move(key));
        } else if (secondsLeft <= 0 || (wasSaveFailing && !isSaveFailing)) {
            // Six seconds are used up at the sixth check after `Show`, and a recovery hides the
            // panel sooner.
            notice->SetActive(false);
        }
    }
}

std::string StorageNotice::News() {
    const std::error_code writeError = PlayerFile::WriteError();
    const bool beganFailing = writeError && !isSaveFailing;
    isSaveFailing = bool(writeError);
    if (beganFailing) return SaveFailureKey(writeError);
    // One key is returned for each check. Whatever lies below keeps its old copy and is told at a
    // later check.
    if (folderLossesTold != PlayerFile::FolderLosses()) {
        folderLossesTold = PlayerFile::FolderLosses();
        return "folderLost";
    }
    if (picturesNotSavedTold != picturesNotSaved) {
        picturesNotSavedTold = picturesNotSaved;
        return "pictureNotSaved";
    }
    // The flag is set only once a file was set aside, because `&&` skips the exchange until then.
    if (DurableFile::AnySetAside() && !std::exchange(wasSetAsideTold, true)) return "fileDamaged";
    return "";
}

void StorageNotice::Show(std::string key) {
    notice->GetComponentInChildren<LocalisedText>()->SetKey(std::move(key));
    notice->SetActive(true);
    secondsLeft = secondsShown;
}

}  // namespace quenby
