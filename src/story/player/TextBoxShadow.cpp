/*
 * Copies the text box's label into its own at each late update: the text without line breaks, the
 * visible length and the alignment.
 */
#include "story/player/TextBoxShadow.h"

#include <algorithm>

#include "engine/core/Unicode.h"
#include "stage/director/StagePaths.h"
#include "story/model/LineText.h"
#include "story/player/StoryManager.h"
#include "story/player/TextBox.h"

namespace quenby {

ENGINE_COMPONENT(TextBoxShadow);

void TextBoxShadow::Start() {
    myText = GetComponent<engine::Label>();
    _storyManager = engine::FindComponent<StoryManager>(Stage::hub);
}

void TextBoxShadow::LateUpdate() {
    engine::Label& source = *_storyManager->_textBox->GetText();
    // An unchanged text is not set again.
    if (std::string text = LineText::Unwrapped(source.Text()); text != myText->Text()) myText->SetText(text);
    const std::string visible = source.VisibleText();
    const auto breaks = static_cast<int>(std::ranges::count(visible, '\n'));
    // Breaks are absent here, so they must not count: a visible "ab\ncd" has 5 characters and one
    // break, which leaves 4.
    myText->SetVisibleCharacters(engine::Unicode::Length(visible) - breaks);
    myText->SetAlign(source.GetAlign());
    myText->SetVerticalAlign(source.GetVerticalAlign());
}

void TextBoxShadow::OnDestroy() {
    if (myText) myText->ShowAllCharacters();
}

}  // namespace quenby
