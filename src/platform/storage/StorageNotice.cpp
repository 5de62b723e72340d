#include "platform/storage/StorageNotice.h"

#include "engine/core/DurableFile.h"
#include "localisation_sound/LocalisedText.h"

using namespace engine;

namespace quenby {
namespace {

constexpr double secondsBetweenChecks = 1, secondsShown = 6;

}  // namespace

ENGINE_COMPONENT(StorageNotice);

void StorageNotice::Describe(Type<StorageNotice>& type) {
    type.Field("notice", &StorageNotice::notice);
}

void StorageNotice::SetUp() {
    if (instance) return Owner().DestroyNow();
    instance = this;
    Owner().KeepAcrossScreens();
    StartRoutine(Watch([] { return !DurableFile::FailedWrites().empty(); }, "saveFailed"));
    StartRoutine(Watch(DurableFile::AnySetAside, "fileDamaged"));
}

Routine StorageNotice::Watch(bool (*hasHappened)(), std::string key) {
    do {
        co_await RealSeconds(secondsBetweenChecks);
    } while (!hasHappened() || notice->IsActiveSelf());
    notice->GetComponentInChildren<LocalisedText>()->SetKey(key);
    notice->SetActive(true);
    co_await RealSeconds(secondsShown);
    notice->SetActive(false);
}

}  // namespace quenby
