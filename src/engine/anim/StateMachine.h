#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/LayerPlayer.h"

namespace engine {

/// Where one animator stands in its controller.
class StateMachine {
public:
    explicit StateMachine(Asset<AnimatorController> controller);

    const ParameterValues& Parameters() const { return parameters; }
    void SetParameter(std::string_view name, int value);
    const std::vector<LayerPlayer>& Layers() const { return layers; }
    LayerPlayer* FindLayer(std::string_view name);
    /// Answers whether any layer has the state.
    bool Play(std::string_view state);
    void Reset();

    /// Gives the machine the time of a frame, which `NextEvent` spends layer by layer.
    void BeginFrame(double seconds);
    /// Goes on to the next event of the frame, or to the frame's end and answers null.
    const AnimationEvent* NextEvent();
    /// Whether the pose may have changed since the last call, and whether by more than idle motion.
    Redraw TakeMoved();

private:
    Asset<AnimatorController> controller;
    ParameterValues parameters;
    std::vector<LayerPlayer> layers;
    std::size_t nextLayer = 0;
};

}  // namespace engine
