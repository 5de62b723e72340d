#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "story/model/StoryItem.h"

namespace quenby {

class ActorManager;
class MenuManager;
class StoryManager;

/// The text of the speech bubble. It reveals a line letter by letter; one tap completes it, the next goes on.
class TextBox final : public engine::Component {
public:
    static void Describe(engine::Type<TextBox>& type);

    /// Moves the box to a speaker, and reveals the line once the box is open.
    void SetPosition(engine::Ref<engine::Object> holder);
    void MoveInto(engine::Ref<engine::Object> place);
    /// Chooses the bubble, and starts the reveal.
    void AnimScaleFinish();
    void SetColor();
    /// Shows all of a text at once.
    void SetText(std::string_view text);
    /// Drops the line and its bubble, so that no tap reaches the story, and shows a choice's question.
    void ShowQuestion(std::string_view text);
    /// Drops the line and its bubble, so that no tap reaches the story.
    void Clear();

    /// The text is already formatted.
    engine::Routine ShowText(std::string text);
    void ShowTextStarted();
    void ShowTextEnded();
    void EndOfLine();
    /// Goes on, unless a moment or a video has to end first.
    void Next();
    void NextCode();

    /// Puts the names in, wraps, and shapes a right-to-left text.
    static std::string FormatLine(std::string_view text);
    /// The line is revealed once its speaker has arrived.
    void ShowLine(std::shared_ptr<Line> line);
    engine::Ref<engine::Label> GetText() const { return textLine; }

    void SetUp() override;
    void Start() override;
    /// The arrow shows only while a tap would move the story on.
    void LateUpdate() override;

    engine::Ref<engine::Button> btnEndOfLine, btnNext;
    bool isShowTextProgress = false;
    /// Empty while a choice is open, and between scenes.
    std::shared_ptr<Line> _line;

private:
    bool CanGoOn() const;
    std::string Fitted(std::string_view text);
    void ShowBubble(std::string_view shown);
    void ShowEndOfLineButton(bool shown);
    void ShowArrow(bool shown);
    void StopReveal();

    engine::Ref<StoryManager> _storyManager;
    engine::Ref<ActorManager> _actorManager;
    engine::Ref<MenuManager> _menuManager;
    engine::Ref<engine::Label> textLine;
    engine::Ref<engine::Object> imgArrow;
    /// Props that take every tap while they are shown.
    std::vector<engine::Ref<engine::Object>> tapTakers;
    engine::Color colTextStart, colTextName;
    /// The room for a row, in interface pixels.
    float rowWidth = 860;
};

}  // namespace quenby
