#pragma once

#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"

namespace quenby {

/// One shot at a wooden animal. When the burst is over, the story goes on by itself.
class MiniGameInScene final : public engine::Component {
public:
    static void Describe(engine::Type<MiniGameInScene>& type);

    /// The animal of the next game: "Boar", or the bear for any other text.
    static inline std::string animalName = "Boar";

    void Fire();
    void MiniGameFinished();

    void SetUp() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Object> boar, bear, animal;
    engine::Ref<engine::ParticleSystem> particle1, particle2;
    bool isFireStarted = false;
};

}  // namespace quenby
