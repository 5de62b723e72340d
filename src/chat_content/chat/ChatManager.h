#pragma once

#include <map>
#include <string>

#include "chat_content/ChatActors.h"
#include "chat_content/model/ChatCursor.h"
#include "chat_content/model/ChatLines.h"
#include "chat_content/model/Progress.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
class Label;
class ScrollView;
}  // namespace engine

namespace quenby {

class ChatHeader;

/// Plays a chat scene: shows its messages one at a time, asks its questions, runs its actions, and moves the
/// story on at its end. A chat that was left halfway is first replayed, at once and without side effects.
class ChatManager final : public engine::Component {
public:
    using MessageType = quenby::MessageType;
    using MessageDepth = quenby::MessageDepth;

    static void Describe(engine::Type<ChatManager>& type);

    static inline engine::Ref<ChatManager> instance;

    void StartChat(std::string chapterName, std::string scene);
    /// Goes on with the thread, or leaves it at its end.
    void NextMessage(bool answer = false);
    /// Takes that answer of the open question. A priced one has been paid.
    void AnswerToMessage(int answerChosen);
    /// Saves, and leaves for the main menu.
    void StopChat();

    static void SoundNext();
    static void SoundClick();
    static void SoundChoiceser();

    void SetUp() override;
    void Start() override;
    void OnFocus(bool focused) override;

    engine::Asset<AllChatActors> allChatActors;
    /// The saved messages are being replayed.
    bool loadingInProgress = false;

private:
    using Template = engine::Asset<engine::Template>;

    // ChatManager.cpp: entering and leaving.
    engine::Routine StartChatLoader(std::string chapterName);
    void LoadChat(const std::string& chapterName);
    void LoadOldMessages();
    void Leave();
    void GiveUp(std::string_view reason);
    void FinishChat();
    void WaitForSaveManager();
    void EndOfChapter();
    void EndOfStory();

    // ChatManagerMessages.cpp: the thread.
    engine::Routine WaitForTyping(MessageDepth depth);
    engine::Routine ShowTyping();
    void GenerateMessage(MessageDepth depth);
    engine::Ref<engine::Object> CreateMessageBubble(const Chat& message);
    std::string EmoticonOrderArabic(int line, const std::vector<std::string>& emoticons) const;
    engine::Routine WaitForMessageAnimation();
    engine::Routine WaitForScroll(engine::Ref<engine::Object> bubble);
    engine::Routine GlideToBottom();

    // ChatManagerChoices.cpp: questions and actions.
    void CreateMessageAnswer(const Chat& message, MessageDepth depth);
    void RebuildChoice();
    void DisableDecoration() { choiceIsQuest = false; }
    void CloseChoice();
    void CheckForAction(const Chat& message);
    void ExecuteAction(const std::string& command);
    bool ExecuteChoiceAction(const std::vector<std::string>& parts);

    float waitTimeTyping = 0.25f;
    engine::Ref<engine::ScrollView> messagesScroll;
    engine::Ref<engine::Object> messagesHolder, answerHolder;
    Template messageMe, messageOther, messageNarator, answerTemplate;
    Template messageEmotion, messageEmotionOther, messageImage, messageImageOther, waitElement;
    engine::Ref<engine::Object> choicePanel;
    engine::Ref<engine::Image> choiceProfileImage;
    engine::Ref<engine::Label> questionText;
    engine::Ref<engine::Object> nextButton, waitPanel, questChoiceDecoration;
    engine::Ref<ChatHeader> header;
    bool choiceIsQuest = false;

    ChatData chat;
    ChatLines messagesText;
    ChatCursor cursor;
    Progress progress;
    std::string lastScene;
    /// The chat is open: loaded, and not yet left.
    bool enableSaving = false;
    /// The index of the last saved answer that the replay has used.
    int loadAnswerCounter = -1;
    bool isEnd = false, endsChapter = false, hasChoice = false, isArabic = false;
    /// The coins that answers of the latest message cost, by position.
    std::map<int, int> choiceAndPrice;
    MessageDepth answerDepth = MessageDepth::Message;
    engine::Ref<engine::Object> lastBubble;
};

}  // namespace quenby
