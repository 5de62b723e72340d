#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that is on or off, and shows one of two objects to say which.
class Toggle final : public Button {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Raises `changed` with the new value when it differs.
    void SetOn(bool value);
    void SetOnWithoutNotice(bool value);
    Event& OnChanged() { return changed; }

    void Click() override;
    void SetUp() override { SetOnWithoutNotice(isOn); }

private:
    bool isOn = false;
    Ref<Object> whenOn, whenOff;
    Event changed;
};

}  // namespace engine
