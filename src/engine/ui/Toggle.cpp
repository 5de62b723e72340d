/*
 * Keeps an on or off state and shows the matching object, with `changed` raised only by `SetOn`.
 */
#include "engine/ui/Toggle.h"

namespace engine {

ENGINE_COMPONENT(Toggle);

void Toggle::Describe(Type<Toggle>& type) {
    type.Extends<Button>()
        .Field("isOn", &Toggle::isOn)
        .Field("whenOn", &Toggle::whenOn)
        .Field("whenOff", &Toggle::whenOff)
        .Field("changed", &Toggle::changed)
        .Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    SetOnWithoutNotice(value);
    changed.Invoke(value);
}

void Toggle::SetOnWithoutNotice(bool value) {
    isOn = value;
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

void Toggle::Click() {
    // The state flips before the base class handles the click, so whatever that sets off finds the
    // new value.
    SetOn(!isOn);
    Button::Click();
}

}  // namespace engine
