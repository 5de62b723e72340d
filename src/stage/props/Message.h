#pragma once

#include "engine/scene/Component.h"

namespace quenby {

/// A bubble of a message thread.
class Message final : public engine::Component {
public:
    static void Describe(engine::Type<Message>& type);

    /// The bubble stops following the text box, once it has copied this frame's text.
    void RemoveTextBoxShadow();

private:
    // PENDING(TextBoxShadow): engine::Ref<TextBoxShadow> textScript;
    engine::Ref<engine::Component> textScript;
};

}  // namespace quenby
