#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

struct AnimatorController;
class Rig;
class StateMachine;

/// Plays a state machine on its object and the object's descendants. Parameters may be set at any time, also
/// before set-up or while the object is inactive; one that the machine lacks is ignored, and so is a layer.
/// Deactivating the object resets the states and parameters, but leaves the weights and the speed.
class Animator final : public Component {
public:
    Animator();
    static void Describe(Type<Animator>& type);

    void SetController(Asset<AnimatorController> controller);
    /// Throws a `Fault`, with file and line, for a track or event that does not fit this object.
    void Check() const;

    void SetSpeed(float value) { speed = value; }

    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    void ResetTrigger(std::string_view name) { SetInteger(name, 0); }

    float GetLayerWeight(std::string_view layer) const;
    /// The clock of a layer stands still while its weight is 0.
    void SetLayerWeight(std::string_view layer, float weight);

    /// The state that a layer (by default the first) is in, or is fading to.
    std::string_view CurrentState(std::string_view layer = {}) const;
    /// Starts the state from its beginning, in the first layer that has it. An unknown state is a `Fault`.
    void Play(std::string_view state);

    void OnEnable() override;
    void Animate() override;
    void OnDisable() override;

private:
    /// The controller at work on this object. A clone starts afresh, but from the same authored values.
    struct Performance {
        Asset<AnimatorController> controller;
        std::shared_ptr<StateMachine> machine;
        std::shared_ptr<Rig> rig;
        bool isChecked = false;

        void Begin(Asset<AnimatorController> played);
    };
    friend void ReadValue(Performance& performance, const Authored& authored);
    friend void CopyValue(Performance& copy, const Performance& original, const CloneMap& clones);

    Performance performance;
    float speed = 1;
    /// Tells a frame in progress that one of its events stopped or replaced the machine.
    int interruptions = 0;
};

}  // namespace engine
