/*
 * Connects a button to the record that a list item shows. `SetUp` finds the button and registers a
 * listener, through which a press reaches the subclass's `OnClick`.
 */
#pragma once

#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace quenby {

/// An item of a list: a button that shows one record.
template <class T>
class ScrollItem : public engine::Component {
public:
    virtual void OnClick() = 0;
    virtual void SetData(std::shared_ptr<T> record) = 0;
    virtual void OnLanguageChange() = 0;
    virtual void RefreshUnlockItemData() = 0;

    /// These switch one of the button's authored calls.
    void setOnOnClickAction(int index) { button->OnClick().SetCallEnabled(index, true); }
    void setOffOnClickAction(int index) { button->OnClick().SetCallEnabled(index, false); }
    void ResetCenaAnimator() const { engine::Log::Info("ResetCenaAnimator()"); }

    void SetUp() override {
        button = GetComponent<engine::Button>();
        ButtonSetup(*button);
    }

    // Being static in a template, this is shared by the items of one record type, not across
    // types.
    static inline engine::Ref<engine::Object> lastCenaPressed;
    std::shared_ptr<T> data;

protected:
    void ButtonSetup(engine::Button& target) {
        // Clearing first keeps a repeated `SetUp` from making one press act twice.
        target.OnClick().RemoveAllListeners();
        target.OnClick().AddListener(this, [this] { handleButton(); });
    }

    // Null until `SetUp` has run; the methods that switch calls dereference it and so must come
    // later.
    engine::Ref<engine::Button> button;

private:
    void handleButton() {
        engine::Log::Info("Button pressed!");
        OnClick();
    }
};

}  // namespace quenby
