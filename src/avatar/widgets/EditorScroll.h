#pragma once

#include "engine/render/CanvasGroup.h"

namespace quenby {

/// An item panel that fades in and out. It takes the pointer only while it is fully shown.
class EditorScroll final : public engine::Component {
public:
    static void Describe(engine::Type<EditorScroll>& type);

    void ToggleScroll(bool open);

    void SetUp() override { myVisibility = GetComponent<engine::CanvasGroup>(); }

private:
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    void TakeInput(bool takes);

    /// Opacity a second.
    float animationSpeed = 1;
    engine::Ref<engine::CanvasGroup> myVisibility;
};

}  // namespace quenby
