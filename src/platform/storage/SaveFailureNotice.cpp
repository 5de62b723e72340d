/*
 * Checks for failed file writes once a second, and shows a notice for six seconds when there is
 * one.
 */
#include "platform/storage/SaveFailureNotice.h"

#include "engine/core/DurableFile.h"

using namespace engine;

namespace quenby {
namespace {

constexpr double secondsBetweenChecks = 1, secondsShown = 6;

}  // namespace

ENGINE_COMPONENT(SaveFailureNotice);

void SaveFailureNotice::Describe(Type<SaveFailureNotice>& type) {
    type.Field("notice", &SaveFailureNotice::notice);
}

void SaveFailureNotice::SetUp() {
    // Only the first instance watches, so the notice is not run twice.
    if (instance) return Owner().DestroyNow();
    instance = this;
    Owner().KeepAcrossScreens();
    StartRoutine(Watch());
}

Routine SaveFailureNotice::Watch() {
    do {
        co_await RealSeconds(secondsBetweenChecks);
    } while (DurableFile::FailedWrites().empty());
    notice->SetActive(true);
    co_await RealSeconds(secondsShown);
    notice->SetActive(false);
}

}  // namespace quenby
