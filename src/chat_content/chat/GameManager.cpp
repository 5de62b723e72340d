/*
 * Keeps one shared GameManager, passes the start of a chat on to ChatManager, and looks up the
 * scenes an actor has appeared in so far.
 */
#include "chat_content/chat/GameManager.h"

#include <algorithm>

#include "chat_content/chat/ChatManager.h"

namespace quenby {

ENGINE_COMPONENT(GameManager);

void GameManager::Describe(engine::Type<GameManager>& type) {
    type.Field("chapters", &GameManager::chapters)
        .Field("currentChapter", &GameManager::currentChapter)
        .Field("sceneNumber", &GameManager::sceneNumber)
        .Operation("StartChat", &GameManager::StartChat)
        .Operation("CreateNotification", &GameManager::CreateNotification);
}

void GameManager::SetUp() {
    // The first instance stays; a later one removes itself.
    if (instance) return DestroyNow();
    instance = this;
}

void GameManager::StartChat() {
    ChatManager::instance->StartChat("null", "null");
}

std::vector<std::string> GameManager::GetScenesWithActor(const std::string& actor) const {
    std::vector<std::string> names;
    // With sceneNumber 2 this looks at scenes 0 to 2, or fewer in a shorter chapter; without a
    // current chapter the list stays empty.
    for (int i = 0; currentChapter && i <= sceneNumber && i < std::ssize(currentChapter->scenes); ++i) {
        const ChatApp::Scene& scene = currentChapter->scenes[i];
        if (std::ranges::count(scene.actors, actor) > 0) names.push_back(scene.sceneName);
    }
    return names;
}

}  // namespace quenby
