/*
 * Tells the engine which fields of a chapter and its scenes are authored, and loads such a record
 * by path.
 */
#include "chat_content/Chapter.h"

namespace quenby {

void ChatApp::Scene::Describe(engine::Type<Scene>& type) {
    // The names stand in the order of SceneType's values; a new value needs its name in the same
    // place.
    type.Choice("sceneType", &Scene::sceneType, {"CHAT", "CALL", "CHATROOM", "BROWSER"})
        .Field("sceneName", &Scene::sceneName)
        .Field("date", &Scene::date)
        .Field("actors", &Scene::actors);
}

void Chapter::Describe(engine::Type<Chapter>& type) {
    type.Field("chapterName", &Chapter::chapterName)
        .Field("actors", &Chapter::actors)
        .Field("scenes", &Chapter::scenes);
}

engine::Asset<Chapter> Chapter::Load(std::string_view path) {
    return engine::LoadRecord<Chapter>(path);
}

}  // namespace quenby
