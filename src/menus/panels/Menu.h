#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace quenby {

/// An animated panel that covers its anchor area, and takes taps only while it is open.
class Menu final : public engine::Component {
public:
    static void Describe(engine::Type<Menu>& type);

    bool IsOpen() const;
    void SetIsOpen(bool open);
    /// Hides the panel's object.
    void ResetObject() { Owner().SetActive(false); }

    void SetUp() override;
    void Update() override;

private:
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Animator> animator;
};

}  // namespace quenby
