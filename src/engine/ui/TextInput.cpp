/*
 * Edits a line of code points around a caret, while one file-wide reference says which input has
 * the keyboard. Typing, erasing, moving, tapping and `SetText` each work out a new text and caret
 * and pass them to `Edit`. That stores both, refreshes the objects through `Show`, and raises
 * `changed` if the text differs.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/core/Unicode.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

Ref<TextInput> focused;

bool IsControlCharacter(char32_t character) {
    return character < U' ' || (character >= 0x7f && character < 0xa0);
}

bool IsInWholeNumbers(char32_t character) {
    return character == U'-' || (character >= U'0' && character <= U'9');
}

}  // namespace

ENGINE_COMPONENT(TextInput);

void TextInput::Describe(Type<TextInput>& type) {
    type.Extends<Control>()
        .Field("label", &TextInput::label)
        .Field("placeholder", &TextInput::placeholder)
        .Field("caret", &TextInput::caret)
        .Field("characterLimit", &TextInput::characterLimit)
        .Field("wholeNumbers", &TextInput::wholeNumbers)
        .Field("changed", &TextInput::changed)
        .Field("submit", &TextInput::submit)
        .Operation("SetText", &TextInput::SetText)
        .Operation("Focus", &TextInput::Focus)
        .Operation("Unfocus", &TextInput::Unfocus);
}

Ref<TextInput> TextInput::Focused() {
    return focused;
}

std::string TextInput::Text() const {
    return Unicode::Encode(characters);
}

void TextInput::SetText(std::string_view value) {
    Edit(Unicode::Decode(value), Unicode::Length(value));
}

void TextInput::Focus() {
    if (focused == this || !IsRunning()) return;
    // The old input must let go while `focused` still names it, since `Unfocus` does nothing
    // otherwise.
    if (focused) focused->Unfocus();
    focused = this;
    Show();
}

void TextInput::Unfocus() {
    if (focused != this) return;
    focused = nullptr;
    Show();
}

void TextInput::Insert(std::string_view typed) {
    std::u32string added = Unicode::Decode(typed);
    std::erase_if(added, IsControlCharacter);
    if (wholeNumbers) std::erase_if(added, std::not_fn(IsInWholeNumbers));
    // With a limit of 100 and 98 characters present, the first 2 of 5 are kept. `SetText` does not
    // apply the limit, so the difference can be negative and is raised to 0.
    added.resize(std::clamp<std::ptrdiff_t>(characterLimit - std::ssize(characters), 0, std::ssize(added)));
    Edit(std::u32string(characters).insert(caretIndex, added), caretIndex + static_cast<int>(added.size()));
}

void TextInput::Erase(int count) {
    // With the caret at 3, a count of -5 starts at 0 and erases 3 characters. A positive count
    // leaves the start at the caret.
    const int start = std::max(caretIndex + std::min(count, 0), 0);
    Edit(std::u32string(characters).erase(start, count < 0 ? caretIndex - start : count), start);
}

void TextInput::MoveCaret(int steps) {
    Edit(characters, caretIndex + steps);
}

void TextInput::Submit() {
    // Focus goes first, so a handler of `submit` may focus an input again and have it last.
    Unfocus();
    submit.Invoke(Text());
}

void TextInput::OnDisable() {
    if (focused == this) focused = nullptr;
    Show();
}

void TextInput::OnTap(Vec2 point) {
    Focus();
    Edit(characters, label->CharacterAt(label->Owner().ToWorld().Inverse() * point));
}

void TextInput::Edit(std::u32string edited, int newCaret) {
    // `exchange` returns the old text, which is then compared with the new one in `characters`.
    const bool differs = std::exchange(characters, std::move(edited)) != characters;
    caretIndex = std::clamp(newCaret, 0, static_cast<int>(characters.size()));
    Show();
    if (differs) changed.Invoke(Text());
}

void TextInput::Show() {
    const bool isFocused = focused == this;
    label->SetText(Text());
    if (placeholder) placeholder->SetActive(characters.empty() && !isFocused);
    if (!caret) return;
    // Each refresh replaces the running blink. Otherwise routines would pile up, and the caret
    // would not stay visible for the first half second after an edit.
    StopAllRoutines();
    caret->SetActive(isFocused);
    if (!isFocused) return;
    caret->SetWorldPosition(label->Owner().ToWorld() * label->CaretPosition(caretIndex));
    StartRoutine(Blink());
}

Routine TextInput::Blink() {
    while (true) {
        co_await RealSeconds(0.5);
        caret->SetActive(!caret->IsActiveSelf());
    }
}

}  // namespace engine
