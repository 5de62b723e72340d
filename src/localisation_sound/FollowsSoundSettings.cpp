#include "engine/video/VideoPlayer.h"
#include "localisation_sound/SoundManager.h"

namespace quenby {

/// Gives its object's video the player's music volume. The video's one track stands for both music and
/// effects, so it is silent while either is switched off.
class FollowsSoundSettings final : public engine::Component {
public:
    void OnEnable() override {
        const bool isHeard = SoundManager::soundOn && SoundManager::musicOn;
        GetComponent<engine::VideoPlayer>()->SetVolume(isHeard ? SoundManager::musicVolume : 0);
    }
};

ENGINE_COMPONENT(FollowsSoundSettings);

}  // namespace quenby
