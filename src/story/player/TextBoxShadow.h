#pragma once

#include "engine/text/Label.h"

namespace quenby {

class StoryManager;

/// Keeps its object's label showing as much of the line as the text box does, without the line breaks.
class TextBoxShadow final : public engine::Component {
public:
    static void Describe(engine::Type<TextBoxShadow>&) {}

    void Start() override;
    void LateUpdate() override;
    /// The label keeps the line, and shows all of it.
    void OnDestroy() override;

private:
    engine::Ref<engine::Label> myText;
    engine::Ref<StoryManager> _storyManager;
};

}  // namespace quenby
