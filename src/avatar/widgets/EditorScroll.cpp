/*
 * Fades a panel by moving its opacity a little each frame, with a single fade running at a time.
 */
#include "avatar/widgets/EditorScroll.h"

namespace quenby {

ENGINE_COMPONENT(EditorScroll);

void EditorScroll::Describe(engine::Type<EditorScroll>& type) {
    type.Field("animationSpeed", &EditorScroll::animationSpeed);
}

void EditorScroll::ToggleScroll(bool open) {
    // The running fade is dropped first, or two would pull the opacity both ways; the new one goes
    // on from the opacity reached.
    StopAllRoutines();
    StartRoutine(open ? FadeIn() : FadeOut());
}

engine::Routine EditorScroll::FadeIn() {
    while (myVisibility->Alpha() < 1) {
        myVisibility->SetAlpha(myVisibility->Alpha() + engine::Time::Delta() * animationSpeed);
        co_await engine::NextFrame();
    }
    TakeInput(true);
}

engine::Routine EditorScroll::FadeOut() {
    // Input stops before the first step, so a panel that is fading out takes no clicks.
    TakeInput(false);
    while (myVisibility->Alpha() > 0) {
        myVisibility->SetAlpha(myVisibility->Alpha() - engine::Time::Delta() * animationSpeed);
        co_await engine::NextFrame();
    }
}

void EditorScroll::TakeInput(bool takes) {
    myVisibility->SetBlocksRaycasts(takes);
    myVisibility->SetInteractable(takes);
}

}  // namespace quenby
