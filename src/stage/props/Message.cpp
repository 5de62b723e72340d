/*
 * Ends a bubble's following by destroying its follower; an empty reference is left alone.
 */
#include "stage/props/Message.h"

namespace quenby {

ENGINE_COMPONENT(Message);

void Message::Describe(engine::Type<Message>& type) {
    type.Field("textScript", &Message::textScript);
}

void Message::RemoveTextBoxShadow() {
    if (textScript) textScript->Destroy();
}

}  // namespace quenby
