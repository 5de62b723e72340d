/*
 * Gives a tab its two looks and opens or closes its item panel along with them. ChangeMode does
 * both from one flag, and Start can press the button by itself, once.
 */
#include "avatar/widgets/EditorButton.h"

#include "engine/ui/Button.h"

namespace quenby {

ENGINE_COMPONENT(EditorButton);

void EditorButton::Describe(engine::Type<EditorButton>& type) {
    type.Field("invokeClick", &EditorButton::invokeClick)
        .Field("buttonBackground", &EditorButton::buttonBackground)
        .Field("buttonDetail", &EditorButton::buttonDetail)
        .Field("unselectedBackgroundSprite", &EditorButton::unselectedBackgroundSprite)
        .Field("selectedBackgroundSprite", &EditorButton::selectedBackgroundSprite)
        .Field("unselectedDetailSprite", &EditorButton::unselectedDetailSprite)
        .Field("selectedDetailSprite", &EditorButton::selectedDetailSprite)
        .Field("myScroll", &EditorButton::myScroll);
}

void EditorButton::Start() {
    if (invokeClick) GetComponent<engine::Button>()->Click();
}

void EditorButton::ChangeMode(bool selected) {
    buttonBackground->SetSprite(selected ? selectedBackgroundSprite : unselectedBackgroundSprite);
    buttonDetail->SetColor(selected ? selectedDetailSprite : unselectedDetailSprite);
    myScroll->ToggleScroll(selected);
    // Only the tab with this object name also shows and hides ScrollEyes, so renaming the object
    // would cut that link.
    if (Owner().Name() == "ButtonBojaOciju") engine::Find("HolderZaIzmene/ScrollEyes")->SetActive(selected);
}

}  // namespace quenby
