/*
 * Shows the thread through timed routines. NextMessage starts a typing pause, GenerateMessage then
 * moves the cursor and adds the bubble, and WaitForMessageAnimation ends the round by offering
 * Next or the open question, or by closing the thread. While loadingInProgress is set, messages
 * are being replayed: a new one leaves running routines alone and is not counted in the progress
 * again.
 */
#include "chat_content/chat/ChatManager.h"
#include "chat_content/views/EmotionView.h"
#include "chat_content/views/MessageView.h"
#include "chat_content/views/PhotoThumbView.h"
#include "chat_content/views/ScrollContainChecker.h"
#include "engine/core/Random.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace quenby {
namespace {

constexpr double secondsToRead = 0.7;
constexpr int growthSteps = 5;
constexpr int glideFrames = 10;

/// Where someone's messages stand, from 0 at the left to 1 at the right.
float SideOf(const Chat* message) {
    // Peek gives null past the end of the thread; the indicator then stands in the middle.
    if (!message || message->IsNarration()) return 0.5f;
    return message->IsMine() ? 1 : 0;
}

}  // namespace

void ChatManager::NextMessage(bool /*answer*/) {
    if (!enableSaving || hasChoice) return;
    if (isEnd) return FinishChat();
    // The wait of the last message would bring Next back in the middle of the pause.
    StopRoutine("WaitForMessageAnimation");
    StartRoutine("WaitForTyping", WaitForTyping(cursor.nextMessage));
}

Routine ChatManager::WaitForTyping(MessageDepth depth) {
    const float t = waitTimeTyping;
    nextButton->SetActive(false);
    co_await ShowTyping();
    co_await Seconds(Random::Between(t, 2 * t));
    // About one time in ten the typing indicator shows a second time.
    const bool hesitates = Random::Between(0, 100) > 90;
    if (hesitates) {
        co_await ShowTyping();
        co_await Seconds(Random::Between(t / 2, t));
    }
    GenerateMessage(depth);
}

Routine ChatManager::ShowTyping() {
    const Ref<Object> indicator = waitElement->Clone(waitPanel);
    Placement placement = indicator->GetPlacement();
    // Anchors and pivot share one value, so at 1 the indicator's right edge meets the panel's
    // right edge. Peek works on a copy and leaves the cursor in place.
    placement.anchorMin.x = placement.anchorMax.x = placement.pivot.x = SideOf(cursor.Peek(chat));
    indicator->SetPlacement(placement);
    co_await NextFrame();
    StartRoutine(GlideToBottom());
    co_await Seconds(Random::Between(waitTimeTyping, 2 * waitTimeTyping));
    indicator->Destroy();
}

void ChatManager::GenerateMessage(MessageDepth depth) {
    const Chat* message = cursor.Advance(chat, depth);
    if (!loadingInProgress) {
        // This also cuts off the growth of the last bubble, which would stay small if its scale
        // were not set to 1 next.
        StopAllRoutines();
        if (lastBubble) lastBubble->SetScale(1);
    }
    if (message) {
        lastBubble = CreateMessageBubble(*message);
        StartRoutine(WaitForScroll(lastBubble));
        // Actions come before the question, because they set the prices and the quest flag that it
        // uses.
        CheckForAction(*message);
        if (!loadingInProgress) progress.MessageAdded();
        if (message->IsQuestion()) CreateMessageAnswer(*message, depth);
    }
    // In a replay the waits of earlier messages may still run; only that of the newest may bring
    // up Next or the question.
    StopRoutine("WaitForMessageAnimation");
    StartRoutine("WaitForMessageAnimation", WaitForMessageAnimation());
}

Ref<Object> ChatManager::CreateMessageBubble(const Chat& message) {
    const MessageType type = messagesText.TypeOf(message.text);
    Ref<Object> bubble;
    if (type == MessageType::Emotion) {
        bubble = (message.IsMine() || message.IsNarration() ? messageEmotion : messageEmotionOther)
                     ->Clone(messagesHolder);
        bubble->GetComponent<EmotionView>()->LoadEmotion(message.actor,
                                                         messagesText.PictureName(message.text));
    } else if (type == MessageType::Image && !message.IsNarration()) {
        bubble = (message.IsMine() ? messageImage : messageImageOther)->Clone(messagesHolder);
        bubble->GetComponent<PhotoThumbView>()->LoadPhoto(
            progress.sceneName, messagesText.PictureName(message.text), message.actor);
    } else {
        // A narrated line of type Image lands here too, since photos have templates for the two
        // sides only.
        bubble = (message.IsMine()        ? messageMe
                  : message.IsNarration() ? messageNarator
                                          : messageOther)
                     ->Clone(messagesHolder);
        bubble->GetComponent<MessageView>()->ShowData(EmoticonOrderArabic(message.text, message.emoticon),
                                                      message.actor, isArabic);
    }
    ScrollContainChecker::instance->Watch(bubble->GetComponent<BubbleView>());
    return bubble;
}

std::string ChatManager::EmoticonOrderArabic(int line, const std::vector<std::string>& emoticons) const {
    return messagesText.ShownText(line, emoticons);
}

Routine ChatManager::WaitForMessageAnimation() {
    if (cursor.CheckForEnd(chat)) {
        // From now on NextMessage leads to FinishChat.
        isEnd = true;
        nextButton->SetActive(true);
        if (loadingInProgress) co_return;
        progress.SaveToFile();
        progress.MarkEnded();
        co_return;
    }
    co_await Seconds(secondsToRead);
    if (!hasChoice) co_return nextButton->SetActive(true);
    questChoiceDecoration->SetActive(choiceIsQuest);
    choicePanel->SetActive(true);
    // Both calls name their method by a string, which must follow any renaming.
    Invoke("RebuildChoice", 0.05);
    Invoke("DisableDecoration", 5);
}

Routine ChatManager::WaitForScroll(Ref<Object> bubble) {
    // Kept from the start, as the flag may change while the routine waits.
    const bool isReplayed = loadingInProgress;
    bubble->SetScale(0);
    co_await NextFrame();
    if (isReplayed) {
        messagesScroll->SetVerticalPosition(0);
    } else {
        StartRoutine(GlideToBottom());
    }
    co_await NextFrame();
    for (int step = 1; step <= growthSteps; ++step) {
        co_await NextFrame();
        bubble->SetScale(static_cast<float>(step) / growthSteps);
    }
}

Routine ChatManager::GlideToBottom() {
    UpdateLayout();
    const float from = messagesScroll->NormalizedPosition().y;
    for (int frame = 1; frame <= glideFrames; ++frame) {
        // The distance shrinks with the square: at frame 5 of 10 a quarter of it is left, at frame
        // 10 nothing.
        const float left = 1 - static_cast<float>(frame) / glideFrames;
        messagesScroll->SetVerticalPosition(from * left * left);
        co_await NextFrame();
    }
}

}  // namespace quenby
