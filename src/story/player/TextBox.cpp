/*
 * Reveals a story line in the speech bubble and turns taps into progress. ShowLine stores the
 * line, SetPosition moves the box to the speaker, and AnimScaleFinish, called directly or as a
 * registered operation, picks the bubble and starts the ShowText routine. ShowTextEnded, reached
 * from that routine or from a tap through EndOfLine, brings up the next button, and Next leads
 * through NextCode to the story manager. A null _line means that there is nothing to complete or
 * leave, so EndOfLine and Next then do nothing.
 */
#include "story/player/TextBox.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "localisation_sound/SoundManager.h"
#include "localisation_sound/model/ChosenLanguage.h"
#include "menus/panels/MenuManager.h"
#include "stage/director/ActorManager.h"
#include "stage/director/StagePaths.h"
#include "stage/moments/MomentHolder.h"
#include "stage/props/SMSManager.h"
#include "story/model/LineText.h"
#include "story/model/PlayerProfile.h"
#include "story/player/StoryManager.h"

namespace quenby {
namespace {

using engine::Label;
using engine::Object;
using engine::Ref;

constexpr double secondsPerCharacter = 0.03;
constexpr std::string_view dog = "Puppy";
// The empty noBubble equals none of the three names, so passing it to ShowBubble hides them all.
constexpr std::string_view speech = "Image", thought = "Cloud", narration = "ImageNarator", noBubble;

// The order decides: a thought of the dog still has no bubble, and a thought of the narrator gets
// the cloud.
std::string_view BubbleOf(const Line& line) {
    if (line.actor == dog) return noBubble;
    if (LineText::IsThought(line.textLine)) return thought;
    return line.actor == "Narrator" || line.actor == "News" ? narration : speech;
}

std::string WithLiteralNames(std::string_view text) {
    // The names are escaped so that the label shows them literally and does not read markup in
    // them.
    return LineText::WithNames(text, Label::Escape(GlobalVariables::strMyName),
                               Label::Escape(GlobalVariables::strDogName));
}

void SetTextWritting(bool isWriting) {
    if (MomentHolder::instance) MomentHolder::instance->textWritting = isWriting;
}

void CloseEndedMoment() {
    const Ref<MomentHolder> moment = MomentHolder::instance;
    if (!moment || !moment->HasStarted() || !moment->HasStopped()) return;
    // When both flags are set, closing wins and the video branch is skipped. With neither set, the
    // stopped moment is left as it is.
    if (moment->momentEndCalled) {
        moment->CloseMoment();
    } else if (moment->videoEndCalled) {
        moment->ContinueAfterVideo();
    }
}

}  // namespace

ENGINE_COMPONENT(TextBox);

void TextBox::Describe(engine::Type<TextBox>& type) {
    type.Field("colTextStart", &TextBox::colTextStart)
        .Field("rowWidth", &TextBox::rowWidth)
        .Field("tapTakers", &TextBox::tapTakers)
        .Operation("AnimScaleFinish", &TextBox::AnimScaleFinish)
        .Operation("EndOfLine", &TextBox::EndOfLine)
        .Operation("Next", &TextBox::Next)
        .Operation("NextCode", &TextBox::NextCode);
}

void TextBox::SetUp() {
    _menuManager = MenuManager::OfScreen();
    _storyManager = engine::FindComponent<StoryManager>(Stage::hub);
    _actorManager = engine::FindComponent<ActorManager>(Stage::hub);
    // TextBoxShadow reaches the label through this pointer.
    _storyManager->_textBox = this;
    textLine = Stage::Require(Owner(), "Text")->GetComponent<Label>();
    // This button is optional, so ShowEndOfLineButton tests it. The next button is required and is
    // used without a test.
    if (const Ref<Object> button = Owner().Find("../ButtonEOL"))
        btnEndOfLine = button->GetComponent<engine::Button>();
    btnNext = Stage::Require(Owner(), "../ButtonNext")->GetComponent<engine::Button>();
    textLine->SetAlign(IsRightToLeft() ? engine::Align::Right : engine::Align::Left);
    textLine->SetVerticalAlign(engine::VerticalAlign::Top);
}

void TextBox::Start() {
    ShowEndOfLineButton(false);
    btnNext->Owner().SetActive(false);
    colTextName = Stage::Require(*_storyManager->actorText, "Name/Text")->GetComponent<Label>()->GetColor();
}

void TextBox::LateUpdate() {
    const auto isShown = [](const Ref<Object>& object) { return object->IsActive(); };
    // Worked out anew at each late update, so a moment that begins or a prop that appears takes
    // the arrow away without telling the box.
    ShowArrow(btnNext->Owner().IsActive() && CanGoOn() && std::ranges::none_of(tapTakers, isShown));
}

void TextBox::ShowLine(std::shared_ptr<Line> line) {
    _line = std::move(line);
    // Or a moment that ends while the speaker arrives would offer a way past the unread line.
    SetTextWritting(_line != nullptr);
}

void TextBox::SetPosition(Ref<Object> holder) {
    MoveInto(Stage::Require(*holder, Stage::textBoxPlace));
    // Hides the previous speaker's arrow while imgArrow still points to it. After the next line
    // LateUpdate no longer reaches that arrow.
    ShowArrow(false);
    imgArrow = holder->Find("HolderTexBox/Arrow");
    // If the opening animation plays, only the colour is set now and the reveal is left to
    // AnimScaleFinish. Otherwise the reveal starts at once.
    if (_menuManager->PlayOpenSingleAnimaton(GetComponent<engine::Animator>())) return SetColor();
    AnimScaleFinish();
}

void TextBox::MoveInto(Ref<Object> place) {
    Owner().SetParent(place);
    Owner().SetAnchoredPosition({0, 0});
}

void TextBox::AnimScaleFinish() {
    // The line may have been dropped by Clear while the box was opening.
    if (!_line) return;
    const std::string_view bubble = BubbleOf(*_line);
    ShowBubble(bubble);
    if (bubble != noBubble) {
        textLine->SetBold(true);
        textLine->SetItalic(bubble == thought);
    }
    // A reveal still running would compete with the new one for the visible characters.
    StopRoutine("ShowText");
    SetTextWritting(true);
    StartRoutine("ShowText", ShowText(Fitted(_line->textLine)));
    if (bubble == thought) _actorManager->CurrentActorStopTalk();
    SetColor();
}

void TextBox::SetColor() {
    // The dog's text is fully transparent, yet it is revealed like any other, so the buttons
    // appear after the usual time.
    if (_line) textLine->SetColor(_line->actor == dog ? engine::Color{0, 0, 0, 0} : colTextStart);
}

void TextBox::SetText(std::string_view text) {
    // A routine left running would go on limiting the visible characters of the new text.
    StopReveal();
    textLine->SetText(Fitted(text));
    _actorManager->CurrentActorStopTalk();
}

void TextBox::ShowQuestion(std::string_view text) {
    Clear();
    // Clear has dropped the line, so SetColor would do nothing, and after a line of the dog the
    // question would stay transparent.
    textLine->SetColor(colTextStart);
    textLine->SetItalic(LineText::IsThought(text));
    SetText(text);
}

void TextBox::Clear() {
    _line = nullptr;
    StopReveal();
    ShowBubble(noBubble);
    textLine->SetText("");
    btnNext->Owner().SetActive(false);
}

engine::Routine TextBox::ShowText(std::string text) {
    ShowTextStarted();
    textLine->SetText(std::move(text));
    // At 0.03 seconds a character, 100 characters take about 3 seconds. An empty text skips the
    // loop and ends at once.
    for (int shown = 1; shown <= textLine->CharacterCount(); ++shown) {
        textLine->SetVisibleCharacters(shown);
        co_await engine::Seconds(secondsPerCharacter);
    }
    // The player can go on as soon as the letters are out, while the speaker keeps talking until
    // the voice is over.
    ShowTextEnded();
    while (SoundManager::IsVoicePlaying()) co_await engine::NextFrame();
    _actorManager->CurrentActorStopTalk();
}

void TextBox::ShowTextStarted() {
    isShowTextProgress = true;
    ShowEndOfLineButton(true);
    // The two buttons take turns: while letters appear a tap can only complete the line, and
    // afterwards it can only go on.
    btnNext->Owner().SetActive(false);
    _actorManager->CurrentActorStartTalk();
}

void TextBox::ShowTextEnded() {
    isShowTextProgress = false;
    SetTextWritting(false);
    ShowEndOfLineButton(false);
    btnNext->Owner().SetActive(!_line || _line->textLine != LineText::theEnd);
    const Ref<Object> speaker = _actorManager->GetCurrentActor();
    // A speaker whose object name contains "Chat_Sms" needs a "Phone" child with an SMSManager.
    // Its message is pushed once the text is complete, not when it starts.
    if (speaker && engine::Contains(speaker->Name(), "Chat_Sms")) {
        Stage::Require(*speaker, "Phone")->GetComponent<SMSManager>()->PushToOld();
    }
}

void TextBox::EndOfLine() {
    if (!_line) return;
    SetText(_line->textLine);
    // SetText has stopped the routine, which therefore no longer gets to this call itself.
    ShowTextEnded();
}

void TextBox::Next() {
    if (!CanGoOn()) return;
    CloseEndedMoment();
    NextCode();
}

bool TextBox::CanGoOn() const {
    const Ref<MomentHolder> moment = MomentHolder::instance;
    return _line && !_storyManager->IsLeaving() && !(moment && moment->IsAwaited());
}

void TextBox::NextCode() {
    // With the line dropped, a further tap is refused by CanGoOn until a new line is stored. The
    // story manager is called last, because clearing after it could wipe a line it has just shown.
    Clear();
    _actorManager->CurrentActorStopTalk();
    SoundManager::StopAllEffect();
    _storyManager->Next();
}

std::string TextBox::FormatLine(std::string_view text) {
    // The names go in before the wrapping, so their real length counts towards the rows.
    return LineText::Shaped(LineText::Wrapped(WithLiteralNames(text)));
}

/// Counting characters misjudges wide scripts, and those without spaces; the label then breaks the rows.
std::string TextBox::Fitted(std::string_view text) {
    constexpr float unlimited = 1e6f;
    const std::string spoken = LineText::WithoutThoughtMarks(text);
    // The label itself does the measuring, so its text is overwritten here. The callers in this
    // class set the returned text afterwards.
    textLine->SetText(FormatLine(spoken));
    // The huge limit keeps the label from breaking rows itself, so x is the widest wrapped row. At
    // the default rowWidth, 860 still fits and 861 gives up the inserted breaks.
    const bool fits = !textLine->Text().starts_with('\n') && textLine->Measure(unlimited).x <= rowWidth;
    return fits ? textLine->Text() : LineText::Shaped(WithLiteralNames(spoken));
}

void TextBox::ShowBubble(std::string_view shown) {
    const Ref<Object> bubbles = Stage::Require(*_storyManager->actorText, "HolderTexBox");
    for (const std::string_view bubble : {speech, thought, narration})
        Stage::Require(*bubbles, bubble)->SetActive(bubble == shown);
}

void TextBox::ShowEndOfLineButton(bool shown) {
    if (btnEndOfLine) btnEndOfLine->Owner().SetActive(shown);
}

void TextBox::ShowArrow(bool shown) {
    if (imgArrow) imgArrow->SetActive(shown);
}

// Leaves the label's text and the next button alone, which Clear, for one, resets itself.
void TextBox::StopReveal() {
    StopRoutine("ShowText");
    isShowTextProgress = false;
    SetTextWritting(false);
    ShowEndOfLineButton(false);
}

}  // namespace quenby
