/*
 * Runs the voting round. Start shows a first random look, and a vote then sets off a routine that
 * closes the curtain, waits, draws the next look and opens it again. If the current quest asks for
 * ratings, a vote also adds to its score and redraws the progress bar. The quest is shared through
 * GlobalVariables, so the tests here see whatever quest is set at that moment.
 */
#include "menus/rating/RatingManager.h"

#include "menus/model/Coins.h"
#include "menus/model/Quest.h"

namespace quenby {
namespace {

using GlobalVariables::currentQuest;

constexpr double secondsBetweenLooks = 5;

// The null test comes first, so it is fine to ask while there is no quest. A quest of another type
// leaves voting possible but without score or bar.
bool VotesCount() {
    return currentQuest && currentQuest->type == QuestType::BasicRate;
}

}  // namespace

ENGINE_COMPONENT(RatingManager);

void RatingManager::Describe(engine::Type<RatingManager>& type) {
    type.Field("hairTypeContent", &RatingManager::hairTypeContent)
        .Field("hairColorContent", &RatingManager::hairColorContent)
        .Field("hairColorContent2", &RatingManager::hairColorContent2)
        .Field("eyesContent", &RatingManager::eyesContent)
        .Field("eyebrowColorContent", &RatingManager::eyebrowColorContent)
        .Field("shadeColorContent", &RatingManager::shadeColorContent)
        .Field("skinContent", &RatingManager::skinContent)
        .Field("lipsContent", &RatingManager::lipsContent)
        .Field("clothesColorContent", &RatingManager::clothesColorContent)
        .Field("dressesContent", &RatingManager::dressesContent)
        .Field("jacketsContent", &RatingManager::jacketsContent)
        .Field("topsContent", &RatingManager::topsContent)
        .Field("bottomsContent", &RatingManager::bottomsContent)
        .Field("scarfContent", &RatingManager::scarfContent)
        .Field("glassesContent", &RatingManager::glassesContent)
        .Field("necklaceContent", &RatingManager::necklaceContent)
        .Field("earringsContent", &RatingManager::earringsContent)
        .Field("hairVivid", &RatingManager::hairVivid)
        .Field("hairHard", &RatingManager::hairHard)
        .Field("actorMe", &RatingManager::actorMe)
        .Field("hairTypes", &RatingManager::hairTypes)
        .Field("poseNames", &RatingManager::poseNames)
        .Field("progressHolder", &RatingManager::progressHolder)
        .Field("progressText", &RatingManager::progressText)
        .Field("progressForeground", &RatingManager::progressForeground)
        .Field("claimBtn", &RatingManager::claimBtn)
        .Field("claimedSprite", &RatingManager::claimedSprite)
        .Field("zavesaAnim", &RatingManager::zavesaAnim)
        .Field("meterAnim", &RatingManager::meterAnim)
        .Field("coins", &RatingManager::coins)
        .Field("litParticles", &RatingManager::litParticles)
        .Field("frostParticles", &RatingManager::frostParticles)
        .Field("likeBtn", &RatingManager::likeBtn)
        .Field("dislikeBtn", &RatingManager::dislikeBtn)
        .Operation("LikeButton", &RatingManager::LikeButton)
        .Operation("DislikeButton", &RatingManager::DislikeButton)
        .Operation("RefreshBar", &RatingManager::RefreshBar)
        .Operation("IntantiateLitOnRect", &RatingManager::IntantiateLitOnRect)
        .Operation("InstantiateFrostOnRect", &RatingManager::InstantiateFrostOnRect);
}

// The look is drawn before the curtain gets its trigger, so the player never sees the actor half
// dressed. The coin label is written here once, and voting does not touch it.
void RatingManager::Start() {
    actorMe->ChangeEmotion("Neutral");
    actorMe->SetEmoLayer("Me_Blink", 0);
    GenerateRandomGirl();
    progressHolder->SetActive(VotesCount());
    if (VotesCount()) RefreshBar();
    zavesaAnim->SetTrigger("ShouldOpen");
    coins->SetText(std::to_string(Coins::Balance()));
}

void RatingManager::Vote(bool liked) {
    // The score goes up before the bar is redrawn; the other way round, the bar would lag one vote
    // behind.
    if (VotesCount()) {
        GlobalVariables::AddQuestScore();
        RefreshBar();
    }
    StartRoutine(Rated(liked));
    (liked ? dislikeBtn : likeBtn)->Owner().SetActive(false);
    (liked ? likeBtn : dislikeBtn)->SetInteractable(false);
    meterAnim->SetTrigger(liked ? "Hot" : "Cold");
}

// Plays the actor's reaction and swaps the look behind the closed curtain. The reaction pose lasts
// until GenerateRandomGirl picks a pose for the new look.
engine::Routine RatingManager::Rated(bool liked) {
    actorMe->ChangeEmotion(liked ? "PoseHappy" : "PoseSad");
    zavesaAnim->SetTrigger("ShouldClose");
    co_await engine::Seconds(secondsBetweenLooks);
    GenerateRandomGirl();
    zavesaAnim->SetTrigger("ShouldOpen");
    // Vote hides one button and disables the other, and which is which depends on the vote.
    // Undoing both changes on both buttons covers either case, and only now can the next vote
    // come.
    for (const auto& button : {likeBtn, dislikeBtn}) {
        button->Owner().SetActive(true);
        button->SetInteractable(true);
    }
}

// Needs a current quest, as the pointer is followed without a test; Start and Vote ask VotesCount
// first.
void RatingManager::RefreshBar() const {
    const Quest& quest = *currentQuest;
    progressText->SetText(std::to_string(quest.currentProgress) + "/" + std::to_string(quest.goal));
    // The cast makes this a fractional division: 3 of 4 gives 0.75, where whole numbers would give
    // 0. A goal of zero or less shows a full bar instead of dividing by it.
    progressForeground->SetFill(quest.goal > 0 ? static_cast<float>(quest.currentProgress) / quest.goal : 1);
    claimBtn->Owner().SetActive(quest.IsComplete());
    claimedSprite->SetActive(quest.claimed);
}

}  // namespace quenby
