/*
 * Runs one chat scene from loading to the way out. StartChat resets the state, and a routine then
 * loads the script and the saved progress, and either replays the messages already seen or
 * generates the first one. The routine sets enableSaving once the chat is loaded and Leave clears
 * it; OnFocus and StopChat do nothing without it. StopChat keeps the progress, FinishChat moves
 * the story on and deletes the progress, and GiveUp goes home with a notice; all three pass
 * through Leave.
 */
#include "chat_content/chat/ChatManager.h"

#include "chat_content/model/ChatConstants.h"
#include "chat_content/model/ChatFile.h"
#include "chat_content/packages/ContentBundleManager.h"
#include "chat_content/views/ChatHeader.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "localisation_sound/SoundManager.h"
#include "localisation_sound/model/ChosenLanguage.h"
#include "localisation_sound/model/Notices.h"
#include "story/model/GeneralGlobalVariables.h"
#include "story/model/PlayerProfile.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryProgress.h"
#include "story/model/StoryState.h"
#include "story/navigation/ScenaControler.h"

using namespace engine;

namespace quenby {

ENGINE_COMPONENT(ChatManager);

void ChatManager::Describe(Type<ChatManager>& type) {
    type.Field("waitTimeTyping", &ChatManager::waitTimeTyping)
        .Field("messagesScroll", &ChatManager::messagesScroll)
        .Field("messagesHolder", &ChatManager::messagesHolder)
        .Field("answerHolder", &ChatManager::answerHolder)
        .Field("messageMe", &ChatManager::messageMe)
        .Field("messageOther", &ChatManager::messageOther)
        .Field("messageNarator", &ChatManager::messageNarator)
        .Field("answerTemplate", &ChatManager::answerTemplate)
        .Field("messageEmotion", &ChatManager::messageEmotion)
        .Field("messageEmotionOther", &ChatManager::messageEmotionOther)
        .Field("messageImage", &ChatManager::messageImage)
        .Field("messageImageOther", &ChatManager::messageImageOther)
        .Field("waitElement", &ChatManager::waitElement)
        .Field("choicePanel", &ChatManager::choicePanel)
        .Field("choiceProfileImage", &ChatManager::choiceProfileImage)
        .Field("questionText", &ChatManager::questionText)
        .Field("nextButton", &ChatManager::nextButton)
        .Field("waitPanel", &ChatManager::waitPanel)
        .Field("questChoiceDecoration", &ChatManager::questChoiceDecoration)
        .Field("header", &ChatManager::header)
        .Field("choiceIsQuest", &ChatManager::choiceIsQuest)
        .Field("allChatActors", &ChatManager::allChatActors)
        .Operation("NextMessage", &ChatManager::NextMessage)
        .Operation("StopChat", &ChatManager::StopChat)
        .Operation("SoundNext", &ChatManager::SoundNext)
        .Operation("SoundClick", &ChatManager::SoundClick)
        .Operation("SoundChoiceser", &ChatManager::SoundChoiceser)
        .Operation("RebuildChoice", &ChatManager::RebuildChoice)
        .Operation("DisableDecoration", &ChatManager::DisableDecoration)
        .Operation("WaitForSaveManager", &ChatManager::WaitForSaveManager);
}

void ChatManager::SetUp() {
    instance = this;
    choicePanel->SetActive(false);
    nextButton->SetActive(true);
    if (SoundManager::instance) SoundManager::instance->SoundAction("Silence");
    Log::Info("ChatManager: " + SaveManager::GetString("SceneToLoad"));
}

void ChatManager::Start() {
    const std::string chapterName = SaveManager::GetString("ChapterToLoad");
    // The chapter's packages are asked for before the chat starts; without a ContentBundleManager
    // the chat starts all the same.
    if (const auto packages = ContentBundleManager::instance) {
        packages->LoadChapter(ChatApp::GlobalVariables::chapter + chapterName);
    }
    StartChat(chapterName, SaveManager::GetString("SceneToLoad"));
}

void ChatManager::StartChat(std::string chapterName, std::string scene) {
    // Asking again for the scene that is on screen changes nothing. The exchange records the new
    // scene and compares the old one, so another scene, or an empty messagesHolder, starts afresh.
    if (std::exchange(lastScene, scene) == scene && messagesHolder->ChildCount() > 0) return;
    StopAllRoutines();
    CloseChoice();
    messagesHolder->DestroyChildren();
    waitPanel->DestroyChildren();
    // Saving stays off until the loader is done, so a loss of focus meanwhile cannot write the
    // blank progress over the saved one.
    enableSaving = isEnd = false;
    progress = {};
    progress.sceneName = std::move(scene);
    StartRoutine(StartChatLoader(std::move(chapterName)));
}

Routine ChatManager::StartChatLoader(std::string chapterName) {
    co_await NextFrame();
    try {
        LoadChat(chapterName);
    } catch (const Fault& fault) {
        co_return GiveUp(fault.what());
    }
    isArabic = IsRightToLeft(GeneralGlobalVariables::strMyLanguage);
    questionText->SetRightToLeft(isArabic);
    questionText->SetAlign(isArabic ? Align::Right : Align::Left);
    header->ShowWriters(chat, *allChatActors);
    cursor = {};
    enableSaving = true;
    nextButton->SetActive(true);
    // A count of 0, from a new chat or from progress that was dropped, begins with the first
    // message.
    if (progress.ProgressDataValue().messagesCount > 0) co_return LoadOldMessages();
    GenerateMessage(MessageDepth::Message);
}

void ChatManager::LoadChat(const std::string& chapterName) {
    ChatScript script =
        ChatScript::Load(chapterName, progress.sceneName, Label::Escape(GlobalVariables::strMyName));
    chat = std::move(script.data);
    messagesText = std::move(script.lines);
    if (progress.CheckIfFileExists(progress.sceneName)) progress.LoadFromFile();
    // Progress that does not fit the script is replaced by a blank one below, so the chat starts
    // over instead of replaying messages that the script does not have in that form.
    if (progress.ProgressDataValue().Fits(chat)) return;
    Log::Warning(Progress::GeneratePath(progress.sceneName).string() +
                 ": the progress does not fit the chat");
    progress.ProgressDataValue() = {};
}

void ChatManager::LoadOldMessages() {
    loadingInProgress = true;
    loadAnswerCounter = -1;
    // The count is taken before the loop: with a count of 12, GenerateMessage runs 12 times, each
    // time from where the cursor stands, and loadingInProgress marks these calls as a replay.
    const int loadMessagesToCreate = progress.ProgressDataValue().messagesCount;
    for (int i = 0; i < loadMessagesToCreate; ++i) GenerateMessage(cursor.nextMessage);
    loadingInProgress = false;
}

void ChatManager::OnFocus(bool focused) {
    if (!focused && enableSaving) progress.SaveToFile();
}

void ChatManager::Leave() {
    enableSaving = false;
    StopRoutine("WaitForTyping");
    if (ContentBundleManager::instance) ContentBundleManager::instance->UnloadChatBundles();
}

void ChatManager::StopChat() {
    // Leave clears enableSaving, so a second press does nothing, nor does a press before the chat
    // has loaded.
    if (!enableSaving) return;
    Log::Info("ChatManager: StopChat: Povratak na MainMenu!");
    SoundClick();
    progress.SaveToFile();
    Leave();
    ScenaControler::OfScreen()->GoToHome();
}

// Nothing is saved here, so an existing progress file stays as it was.
void ChatManager::GiveUp(std::string_view reason) {
    Log::Error(reason);
    Leave();
    nextButton->SetActive(false);
    ScenaControler::OfScreen()->GoToHomeWithNotice(Notice("sceneUnplayable"));
}

void ChatManager::FinishChat() {
    isEnd = false;
    Log::Info("ChatManager: NextMessage: Zavrsen CHAT, provera za sledecu scenu!");
    Leave();
    // Saved at once: a finished chat starts afresh, and would ask for its prices again.
    StoryBook& book = GlobalVariables::Book();
    // The next chapter is asked for only when the chapter has no further scene. The answer is kept
    // in a member because WaitForSaveManager is invoked by name, without arguments.
    endsChapter = !book.GetNextScene();
    if (endsChapter) book.GetNextChapter();
    GlobalVariables::SaveCurrentProgress();
    // Leave has already turned saving off, so a loss of focus during the delay cannot bring the
    // file back.
    progress.DeleteSave();
    Invoke("WaitForSaveManager", 0.2);
}

void ChatManager::WaitForSaveManager() {
    // GetCurrentScene is used without a check: after FinishChat, endsChapter is false only if
    // GetNextScene gave a scene.
    if (!endsChapter) {
        Log::Info("ChatManager: WaitForSaveManager: Dobili smo scenu: " +
                  GlobalVariables::Book().GetCurrentScene()->nameScene);
        return ScenaControler::OfScreen()->GoToNextScene();
    }
    Log::Error("ChatManager: WaitForSaveManager: Nema scene!");
    EndOfChapter();
}

void ChatManager::EndOfChapter() {
    // FinishChat has already asked for the next chapter, so none here means that the story is
    // over.
    if (const auto chapter = GlobalVariables::Book().GetCurrentChapter()) {
        Log::Error("ChatManager: EndOfChapter: Sledeci chapter: " + chapter->name);
        return ScenaControler::OfScreen()->GoToEndMenu();
    }
    Log::Error("ChatManager: EndOfChapter: Kraj price!");
    EndOfStory();
}

// Leads to the same menu as the end of a chapter; only the log differs.
void ChatManager::EndOfStory() {
    ScenaControler::OfScreen()->GoToEndMenu();
}

void ChatManager::SoundNext() {
    SoundManager::PlayClickNext();
}

void ChatManager::SoundClick() {
    SoundManager::PlayClickInterface();
}

void ChatManager::SoundChoiceser() {
    SoundManager::PlayClickChoiceser();
}

}  // namespace quenby
