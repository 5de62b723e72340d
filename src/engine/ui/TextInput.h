#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Control.h"

namespace engine {

class Label;

/// One line of text that the player edits. A tap gives it the keyboard.
class TextInput final : public Control {
public:
    static void Describe(Type<TextInput>& type);
    /// The input that has the keyboard, if any.
    static Ref<TextInput> Focused();

    std::string Text() const;
    /// Raises `changed` when the text differs.
    void SetText(std::string_view value);
    Event& OnChanged() { return changed; }

    /// Whether typing drops everything but digits and the minus sign.
    bool TakesWholeNumbers() const { return wholeNumbers; }

    void Focus();
    void Unfocus();

    /// The keyboard's operations. Control characters, and whatever exceeds the limit, are dropped.
    void Insert(std::string_view typed);
    /// Backwards from the caret for a negative count.
    void Erase(int count);
    void MoveCaret(int steps);
    void Submit();

    void SetUp() override { Show(); }
    void OnDisable() override;
    void OnTap(Vec2 point) override;

private:
    void Edit(std::u32string edited, int newCaret);
    void Show();
    Routine Blink();

    Ref<Label> label;
    Ref<Object> placeholder, caret;
    int characterLimit = 100;
    bool wholeNumbers = false;
    Event changed, submit;

    std::u32string characters;
    int caretIndex = 0;
};

}  // namespace engine
