#pragma once

#include "engine/text/Label.h"
#include "stage/actors/ActorControl.h"

namespace quenby {

/// Holds the figures of the development screen. It starts with the heroine in her saved look, and runs the
/// authoring aids on all of them.
class FigureBench final : public engine::Component {
public:
    static void Describe(engine::Type<FigureBench>& type);

    void CheckMeshes();
    void CheckChains();
    void FlipStiffness();
    void RemoveSprings();

    void Start() override;

private:
    engine::Ref<ActorControl> heroine;
    engine::Ref<engine::Label> report;
};

}  // namespace quenby
