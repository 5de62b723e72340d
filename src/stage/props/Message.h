#pragma once

#include "story/player/TextBoxShadow.h"

namespace quenby {

/// A bubble of a message thread.
class Message final : public engine::Component {
public:
    static void Describe(engine::Type<Message>& type);

    /// The bubble stops following the text box, once it has copied this frame's text.
    void RemoveTextBoxShadow();
    bool IsFollowing() const { return static_cast<bool>(textScript); }

private:
    engine::Ref<TextBoxShadow> textScript;
};

}  // namespace quenby
