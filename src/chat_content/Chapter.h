#pragma once

#include "engine/scene/Component.h"

namespace quenby {

namespace ChatApp {

enum class SceneType { CHAT, CALL, CHATROOM, BROWSER };

struct Scene {
    static void Describe(engine::Type<Scene>& type);

    SceneType sceneType = SceneType::CHAT;
    std::string sceneName, date;
    std::vector<std::string> actors;
};

}  // namespace ChatApp

/// An author's outline of a chapter's phone scenes. The running chat does not read it.
struct Chapter {
    using SceneType = ChatApp::SceneType;

    static void Describe(engine::Type<Chapter>& type);
    static engine::Asset<Chapter> Load(std::string_view path);

    std::string chapterName;
    std::vector<std::string> actors;
    std::vector<ChatApp::Scene> scenes;
};

}  // namespace quenby
