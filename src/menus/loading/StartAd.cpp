/*
 * Opens the promoted address on a click, and on closing tells StartLoading to let the next screen
 * in. The back key is watched only between EnableClose and CloseStartAd, which share one flag.
 */
#include "menus/loading/StartAd.h"

#include "engine/device/Application.h"
#include "engine/device/Keys.h"
#include "menus/loading/StartLoading.h"
#include "platform/bridge/Input.h"

namespace quenby {

ENGINE_COMPONENT(StartAd);

void StartAd::Describe(engine::Type<StartAd>& type) {
    type.Field("stopCheckingForClose", &StartAd::stopCheckingForClose)
        .Field("androidUrl", &StartAd::androidUrl)
        .Field("test", &StartAd::test)
        .Operation("ClickedOnAd", &StartAd::ClickedOnAd)
        .Operation("EnableClose", &StartAd::EnableClose)
        .Operation("CloseStartAd", &StartAd::CloseStartAd);
}

void StartAd::ClickedOnAd() const {
    engine::Application::OpenUrl(androidUrl);
}

void StartAd::EnableClose() {
    // Cleared before the routine starts, or its loop would end at the first test.
    stopCheckingForClose = false;
    StartRoutine(WatchBackKey());
}

engine::Routine StartAd::WatchBackKey() {
    while (!stopCheckingForClose) {
        // Closing sets the flag again, which also ends this loop.
        if (Input::GetKey(engine::Keys::back)) CloseStartAd();
        co_await engine::NextFrame();
    }
}

void StartAd::CloseStartAd() {
    stopCheckingForClose = true;
    test->EnableSceneActivation();
}

}  // namespace quenby
