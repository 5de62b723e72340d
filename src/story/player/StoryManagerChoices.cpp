/*
 * Runs the three kinds of choice panel, from opening to the chosen answer. A panel is opened and
 * its buttons filled; a tap, or for clothes a confirmation, leads to Buy, which takes a free
 * answer at once and sends a priced one to the shop. Both ways are meant to end in
 * SetAnswerFromChoice, which records the answer, closes the panel and resumes the story.
 * openChoice links these steps: it holds the kind that is open, and calls for another kind, or
 * after closing, do nothing.
 */
#include <algorithm>

#include <fmt/format.h>

#include "avatar/model/SavedLook.h"
#include "engine/core/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "localisation_sound/model/ChosenLanguage.h"
#include "menus/panels/MenuManager.h"
#include "menus/shop/ShopManager.h"
#include "stage/builder/ChapterHolder.h"
#include "stage/director/ActionManager.h"
#include "stage/director/ActorManager.h"
#include "stage/director/StagePaths.h"
#include "story/model/LineText.h"
#include "story/model/PlayerProfile.h"
#include "story/model/PricedAnswers.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryProgress.h"
#include "story/model/StoryState.h"
#include "story/player/StoryManager.h"
#include "story/player/TextBox.h"

namespace quenby {
namespace {

using engine::Animator;
using GlobalVariables::Book;
using PricedAnswers::PriceKey;

// The black cover is parked this far away instead of being switched off; OpenChoice brings it back
// to {0, 0}.
constexpr engine::Vec2 coverAway{0, 3000};
constexpr int noOutfit = ClothesAnswers::noOutfit;

int IndexOf(const std::vector<StoryManager::Object>& buttons, const StoryManager::Object& button) {
    return static_cast<int>(std::find(buttons.begin(), buttons.end(), button) - buttons.begin());
}

engine::Label& LabelOf(const engine::Object& owner) {
    return *Stage::Require(owner, "Text")->GetComponent<engine::Label>();
}

void SetOpacity(const engine::Object& object, float alpha) {
    object.GetComponent<engine::CanvasGroup>()->SetAlpha(alpha);
}

/// The clothes panel goes by the price alone.
bool IsPriced(int answer, StoryManager::Kind kind) {
    // For plain and quest answers, a price without markKey beside it counts as free.
    return SaveManager::HasKey(PriceKey(answer)) &&
           (kind == StoryManager::Clothes || SaveManager::HasKey(PricedAnswers::markKey));
}

std::string AnswerText(const Answer& answer, StoryManager::Kind kind) {
    const std::string_view dog =
        kind == StoryManager::Quest ? LineText::dogMark : GlobalVariables::strDogName;
    return LineText::WithNames(LineText::Shaped(answer.textAnswer), GlobalVariables::strMyName, dog);
}

// The key, such as "Clothes_12", holds 1 once an answer with that outfit has been taken, and
// ShowChoiceserClothes then lifts the price.
std::string OwnedKey(int outfit) {
    return fmt::format("Clothes_{}", outfit);
}

/// An answer that the chapter's table lacks keeps what she is wearing.
ClothesAnswers::AnswerInfo OutfitOf(int answer) {
    const std::string name = fmt::format("Answer_{}", answer);
    const ChapterHolder& chapter = *ChapterHolder::instance;
    if (answer < chapter.ClothesAnswerCount())
        return {chapter.GetClothesId(name), chapter.GetClothesThumbnail(name)};
    engine::Log::Error(fmt::format("The chapter has no clothes answer \"{}\"", name));
    return {};
}

}  // namespace

StoryManager::Object StoryManager::PanelOf(Kind kind) const {
    return kind == Plain ? choiceser : kind == Quest ? choiceserQuest : choiceserClothes;
}

const std::vector<StoryManager::Object>& StoryManager::ButtonsOf(Kind kind) const {
    return kind == Plain ? listBtnAnswers : kind == Quest ? listBtnAnswersQuest : listBtnAnswersClothes;
}

void StoryManager::ShowChoiceser() {
    OpenChoice(Plain);
    FillAnswers(Plain);
}

void StoryManager::ShowChoiceserQuests() {
    OpenChoice(Quest);
    FillAnswers(Quest);
}

void StoryManager::ShowChoiceserClothes() {
    OpenChoice(Clothes);
    const int count = static_cast<int>(std::min(Book().GetListAnswer().size(), listBtnAnswersClothes.size()));
    // The second answer is the fallback, or the first if there is no second. The loop replaces it
    // with the last answer that has an outfit: with outfits on answers 0 and 2 it ends at 2.
    int preselected = count > 1 ? 1 : 0;
    for (int i = 0; i < count; ++i) {
        const auto [outfit, thumbnail] = OutfitOf(i);
        // The price of an owned outfit must go before FillAnswers and Buy look at the price keys,
        // which then treat the answer as free.
        if (SaveManager::GetInt(OwnedKey(outfit)) == 1) SaveManager::DeleteKey(PriceKey(i));
        if (outfit != noOutfit) preselected = i;
        const auto picture =
            Stage::Require(*listBtnAnswersClothes[i], "Thumbnail")->GetComponent<engine::Image>();
        picture->SetSprite(thumbnail);
        picture->SetEnabled(thumbnail != nullptr);
    }
    FillAnswers(Clothes);
    // Going through the tap handler also sets indexForClothes, so ConfirmClothes has an answer
    // before the first tap. The handler ignores calls unless a clothes choice is open, so
    // OpenChoice must come first.
    ChoseAnswerClothes(listBtnAnswersClothes.at(preselected));
}

void StoryManager::OpenChoice(Kind kind) {
    const auto question = Book().GetCurrentQuestion();
    // A panel that closed in this very frame has not noticed, and would not deal its new answers.
    if (!std::exchange(openChoice, kind)) Stage::Replay(*PanelOf(kind));
    // Each kind has its own holder, and LateUpdate must attach the text box to that of the panel
    // now opening.
    choiceserTextHolder = Stage::Require(*PanelOf(kind), "TextHolder/PositionTexBox");
    _menuManager->PlayOpenSingleAnimaton(PanelOf(kind)->GetComponent<Animator>());
    _textBox->ShowQuestion(question->textLine);
    _actorManager->SetActor(*question);
    _actorManager->CurrentActorStopTalk();
    _actorManager->DisableName();
    if (kind != Clothes) _blackCoverChoiceser->SetAnchoredPosition({0, 0});
    if (kind == Plain) SetOpacity(*actorText, 0);
}

void StoryManager::FillAnswers(Kind kind) {
    const auto answers = Book().GetListAnswer();
    // Runs over the buttons, not the answers: with four buttons and two answers the last two are
    // switched off, while answers beyond the buttons are not shown.
    for (int i = 0; i < std::ssize(ButtonsOf(kind)); ++i) {
        engine::Object& button = *ButtonsOf(kind)[i];
        const auto answer = EntryAt(answers, i);
        button.SetActive(answer != nullptr);
        LabelOf(button).SetText(answer ? AnswerText(*answer, kind) : fmt::format("Answer{}", i));
        if (!answer) continue;
        if (kind != Clothes && IsRightToLeft()) LabelOf(button).SetAlign(engine::Align::Right);
        if (kind == Plain) button.GetComponent<Animator>()->SetTrigger("Normal");
        const Object badge = Stage::Require(button, "Price");
        badge->SetActive(kind == Plain ? SaveManager::HasKey(PriceKey(i)) : IsPriced(i, kind));
        LabelOf(*badge).SetText(SaveManager::GetString(PriceKey(i)));
    }
}

void StoryManager::Choose(Kind kind, Object button) {
    if (openChoice == kind) Buy(IndexOf(ButtonsOf(kind), button), kind);
}

void StoryManager::ChoseAnswerClothes(Object button) {
    if (openChoice != Clothes) return;
    indexForClothes = IndexOf(listBtnAnswersClothes, button);
    // The outfit is only noted and tried on here; KeepChosenClothes saves it once the answer is
    // taken.
    chosenClothesToUnlock = OutfitOf(indexForClothes).clothesId;
    for (const Object& other : listBtnAnswersClothes)
        Stage::Require(*other, "Selected")->SetActive(other == button);
    if (chosenClothesToUnlock == noOutfit) {
        _actorManager->ChangeEmotion("Me", ActorEmotion::Sad);
        _actorManager->RevertClothes();
    } else {
        _actorManager->ChangeEmotion("Me", ActorEmotion::Joy);
        _actorManager->ChangeClothes(std::to_string(chosenClothesToUnlock));
    }
}

void StoryManager::ConfirmClothes() {
    if (openChoice == Clothes) Buy(indexForClothes, Clothes);
}

/// The shop hands a priced answer back once it is paid for.
void StoryManager::Buy(int index, Kind kind) {
    // Once the cover is closing, the story must stay where it was saved, so no answer may move it
    // on or be paid for.
    if (IsLeaving()) return;
    if (!IsPriced(index, kind)) return SetAnswerFromChoice(index, kind);
    ShopManager::Instance()->ChoiceBuy(index, SaveManager::GetString(PriceKey(index)), kind, this);
}

void StoryManager::SetAnswerFromChoice(int index, int kind) {
    // The shop may answer late: once the choice is closed, openChoice is empty and equals no kind.
    if (openChoice != kind) return;
    const Kind panel = *openChoice;
    // Has to be read before ClearChoiceBuy, which removes the prices that it looks for.
    const bool hadPrices = IsPriced(index, panel) || SaveManager::HasKey(PricedAnswers::markKey);
    ClearChoiceBuy();
    // A negative index records no answer and brings no actions, but the panel still closes.
    const std::vector<ActionStory> actions =
        index >= 0 ? Book().SetAnswer(index) : std::vector<ActionStory>();
    // Closing comes before StartStory, which may open the next choice; done later, it would shut
    // that one. The kind was copied to panel because closing empties openChoice.
    CloseChoice(panel);
    if (panel == Clothes) KeepChosenClothes();
    // The prices, and perhaps the coins, are gone from the save, so it must not lead back to the choice.
    if (hadPrices) GlobalVariables::SaveCurrentProgress();
    StartStory();
    _actionManager->DoActions(actions);
}

/// Each response counts as one item, right after its choice.
void StoryManager::NumberResponse(int index) {
    Book().IncrementRealNumberOfStoryItem(index + 1);
    // The offset is the distance from the chosen response to the item after all the responses.
    // With three answers and index 1, a choice numbered 10 has responses 11 to 13: the number
    // becomes 12 and the offset 3 - 1 = 2, which leads to 14.
    Book().offset = static_cast<int>(Book().GetListAnswer().size()) - index;
}

void StoryManager::CloseChoice(Kind kind) {
    openChoice.reset();
    // An answer that was too dear must not be paid for later.
    ShopManager::Instance()->answerPopup = false;
    _textBox->Clear();
    // The old parent is unknown until LateUpdate has seen a panel animation; before that the box
    // has not been moved and stays where it is.
    if (oldChoiceserParent) _textBox->MoveInto(oldChoiceserParent);
    _blackCoverChoiceser->SetAnchoredPosition(coverAway);
    SetOpacity(*actorText, 1);
    _menuManager->PlayStopSingleAnimaton(PanelOf(kind)->GetComponent<Animator>());
}

void StoryManager::KeepChosenClothes() {
    // An answer without an outfit marks nothing as owned and leaves the saved clothes type alone.
    if (chosenClothesToUnlock != noOutfit) {
        SaveManager::SetInt(OwnedKey(chosenClothesToUnlock), 1);
        GlobalVariables::SetAvatartClothesType(std::to_string(chosenClothesToUnlock));
    }
    _actorManager->SaveClothes();
}

void StoryManager::ClearChoiceBuy() {
    PricedAnswers::Clear();
}

void StoryManager::ConfirmChoseAnswer() {
    _blackCoverChoiceser->SetAnchoredPosition(coverAway);
    SetOpacity(*actorText, 0);
    _textBox->btnNext->Owner().SetActive(true);
    StartStory();
    _actorManager->ResetLocalPosition("Me");
}

void StoryManager::AnswerAnimation(int index) {
    const Object& button = listBtnAnswers.at(index);
    if (button->IsActiveSelf()) _menuManager->PlayOpenSingleAnimaton(button->GetComponent<Animator>());
}

engine::Routine StoryManager::AnswerAnimation() {
    co_await engine::NextFrame();
    // Hidden buttons cost no time: with three of four showing, the last appears about 1.5 seconds
    // after the first frame's wait.
    for (int i = 0; i < std::ssize(listBtnAnswers); ++i) {
        if (!listBtnAnswers[i]->IsActiveSelf()) continue;
        co_await engine::Seconds(0.5);
        AnswerAnimation(i);
    }
}

/// A choice panel picks the text box up as it rises past it.
void StoryManager::LateUpdate() {
    if (GlobalVariables::isChoserAnima <= 0) return;
    engine::Object& box = _textBox->Owner();
    // The position and parent are recorded once, on the first frame of an animation, before the
    // box can be moved into a panel.
    if (!std::exchange(isSetOldValue, true)) {
        oldChoiceserTextHolder = box.WorldPosition();
        oldChoiceserParent = box.Parent();
    }
    const float height = box.WorldPosition().y;
    // At 1 the panel is on its way in, and the box is taken once the holder is level with it or
    // above: a box at 300 waits for a holder at 200 and joins one at 400. At higher values the
    // record is released when the box is back at its old height or lower, so the next panel
    // records afresh.
    if (GlobalVariables::isChoserAnima != 1) {
        if (height <= oldChoiceserTextHolder.y) isSetOldValue = false;
    } else if (openChoice && box.Parent() != choiceserTextHolder &&
               height <= choiceserTextHolder->WorldPosition().y) {
        box.SetParent(choiceserTextHolder);
        // Set after the parent changes, as the position is relative to the holder: x is kept and y
        // becomes 10.
        box.SetLocalPosition({box.LocalPosition().x, 10});
    }
}

}  // namespace quenby
