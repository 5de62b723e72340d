/*
 * Builds the paths of a chapter's files from chapter, folder and name, where the folder is a
 * language or "JSON" for chat lines. Whether a scene is a chat is not marked anywhere in it: the
 * presence of its chat file decides.
 */
#include "story/model/StoryPaths.h"

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "story/model/GeneralGlobalVariables.h"
#include "story/model/StoryState.h"

namespace quenby {
namespace {

// With the language "_br", scene "scene_5" of chapter "3" is looked for as "3/_pt/scene_5".
std::string_view LanguageFolder(std::string_view language) {
    if (language == "_br") return "_pt";
    if (language == "_ir") return "_ar";
    return language;
}

}  // namespace

std::string SceneFilePath(std::string_view chapter, std::string_view scene, std::string_view folder) {
    return GlobalVariables::XmlPath(fmt::format("{}/{}/{}", chapter, folder, scene));
}

std::string TranslatedFilePath(std::string_view chapter, std::string_view name, std::string_view folder) {
    return engine::Resources::ChooseText(SceneFilePath(chapter, name, folder),
                                         SceneFilePath(chapter, name, "_usa"));
}

std::string SceneFilePath(std::string_view chapter, std::string_view scene) {
    return TranslatedFilePath(chapter, scene, LanguageFolder(GeneralGlobalVariables::strMyLanguage));
}

std::string ChatFilePath(std::string_view chapter, std::string_view scene) {
    // Picks the overload with an explicit folder, so chat lines go through neither the language
    // folder nor the English replacement.
    return SceneFilePath(chapter, scene, "JSON");
}

bool GlobalVariables::IsChatScene(std::string_view chapter, std::string_view scene) {
    return engine::Resources::FindText(ChatFilePath(chapter, scene)).has_value();
}

bool GlobalVariables::IsChatScene() {
    const auto scene = Book().GetCurrentScene();
    return scene && IsChatScene(scene->nameChapter, scene->nameScene);
}

}  // namespace quenby
