/*
 * Handles what a shown message asks for beyond its text: its actions run first, then its answer
 * buttons are built, and a chosen answer closes the question and moves the thread on. An action
 * either prepares the coming question, with prices and the quest flag, or acts outside the chat
 * through a table of commands. In a replay only the first kind takes effect, and saved answers
 * stand in for taps until they run out. While a question is open, hasChoice keeps NextMessage from
 * going on.
 */
#include <fmt/format.h>

#include "chat_content/chat/ChatManager.h"
#include "chat_content/model/ChatConstants.h"
#include "chat_content/views/AnswerView.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "localisation_sound/SoundManager.h"
#include "story/model/StoryProgress.h"

using namespace engine;

namespace quenby {
namespace {

struct Command {
    std::string_view name;
    bool takesParameter;
    void (*run)(std::string_view parameter);
};

/// The commands that act outside the chat, and so are not replayed.
constexpr Command commands[] = {
    {"NextScene", true, [](std::string_view target) { GlobalVariables::SetNextScene(target); }},
    {"Finished", true, GlobalVariables::SetFinished},
    {"SoundOn", true,
     [](std::string_view cue) {
         if (SoundManager::instance) SoundManager::instance->SoundAction(cue);
     }},
    {"SoundOff", true, SoundManager::SoundStopAction},
    {"Vibrate", false, [](std::string_view) { SoundManager::Vibrate(); }},
};

bool RunCommand(const std::vector<std::string>& parts) {
    const std::string parameter = parts.size() > 1 ? parts[1] : "";
    for (const Command& command : commands) {
        // A command without the parameter it needs is passed over like an unknown one, so
        // "SoundOn" alone ends up in the log.
        if (command.name != parts[0] || (command.takesParameter && parameter.empty())) continue;
        command.run(parameter);
        return true;
    }
    return false;
}

}  // namespace

void ChatManager::CheckForAction(const Chat& message) {
    // Prices belong to one message; left over, they would charge for the same positions in the
    // next question.
    choiceAndPrice.clear();
    for (const std::string& command : message.actions) {
        if (!command.empty()) ExecuteAction(command);
    }
}

void ChatManager::ExecuteAction(const std::string& command) {
    const std::vector<std::string> parts = Split(command, ChatApp::GlobalVariables::underscore);
    const bool isUnderstood =
        Contains(parts[0], "Choice") ? ExecuteChoiceAction(parts) : loadingInProgress || RunCommand(parts);
    if (!isUnderstood) Log::Error("No action: " + command);
}

bool ChatManager::ExecuteChoiceAction(const std::vector<std::string>& parts) {
    if (parts[0] == "ChoiceQuest") choiceIsQuest = true;
    if (parts[0] != "ChoiceBuy") return true;
    if (parts.size() < 3) return false;
    const std::optional<int> position = TryParseInt(parts[1]), price = TryParseInt(parts[2]);
    // "ChoiceBuy_1_50" makes the second answer cost 50, as positions count from 0.
    if (position && price) choiceAndPrice[*position] = *price;
    return position && price;
}

void ChatManager::CreateMessageAnswer(const Chat& message, MessageDepth depth) {
    const std::vector<int>& saved = progress.ProgressDataValue().answers;
    // The counter starts at -1: with two saved answers the first two questions take saved[0] and
    // saved[1], and the third opens for the player.
    if (loadingInProgress && loadAnswerCounter + 1 < std::ssize(saved)) {
        DisableDecoration();
        return cursor.Answer(depth, saved[++loadAnswerCounter]);
    }
    hasChoice = true;
    answerDepth = depth;
    nextButton->SetActive(false);
    choiceProfileImage->Owner().SetActive(!message.IsMine());
    if (const ChatActor* asker = allChatActors->Find(message.actor))
        choiceProfileImage->SetSprite(asker->actorAvatar);
    questionText->SetText(EmoticonOrderArabic(message.text, message.emoticon));
    for (int k = 0; k < std::ssize(message.answersText); ++k) {
        const Ref<Object> button = answerTemplate->Clone(answerHolder);
        button->SetName(fmt::format("Answer_{}", k));
        button->GetComponent<AnswerView>()->ShowData(
            EmoticonOrderArabic(message.answersText[k], message.emoticon), k, choiceAndPrice[k], isArabic);
    }
}

void ChatManager::RebuildChoice() {
    questChoiceDecoration->SetActive(choiceIsQuest);
    StartRoutine(GlideToBottom());
}

void ChatManager::AnswerToMessage(int answerChosen) {
    if (!enableSaving || !hasChoice || answerChosen < 0 || answerChosen >= answerHolder->ChildCount()) return;
    // Read before CloseChoice, which clears the prices.
    const bool wasPaid = choiceAndPrice[answerChosen] > 0;
    CloseChoice();
    progress.AnswerChosen(answerChosen);
    // The coins are gone for good, so what they bought must be kept as surely.
    if (wasPaid) progress.SaveToFile();
    // NextMessage takes its level from the cursor, so the branch must be entered first.
    cursor.Answer(answerDepth, answerChosen);
    NextMessage(true);
}

void ChatManager::CloseChoice() {
    choiceAndPrice.clear();
    hasChoice = false;
    answerHolder->DestroyChildren();
    choicePanel->SetActive(false);
    // A call still pending from this question could otherwise clear the quest flag of the next
    // one.
    CancelInvoke("DisableDecoration");
    DisableDecoration();
}

}  // namespace quenby
