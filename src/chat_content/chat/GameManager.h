#pragma once

#include <string>
#include <vector>

#include "chat_content/Chapter.h"

namespace quenby {

/// The authors' outline of the phone scenes. The chat works without it.
class GameManager final : public engine::Component {
public:
    static void Describe(engine::Type<GameManager>& type);

    static inline engine::Ref<GameManager> instance;

    void StartChat();
    void CreateNotification() {}
    /// The scenes of the current chapter, up to the current one, in which the actor appears.
    std::vector<std::string> GetScenesWithActor(const std::string& actor) const;

    void SetUp() override;

private:
    std::vector<engine::Asset<Chapter>> chapters;
    engine::Asset<Chapter> currentChapter;
    int sceneNumber = 0;
};

}  // namespace quenby
