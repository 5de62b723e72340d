#pragma once

#include <string_view>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

namespace quenby {

struct ChatActor;

/// What the bubbles of a chat share: they show who wrote them, and stop drawing outside the list's view.
class BubbleView : public engine::Component {
public:
    static void Describe(engine::Type<BubbleView>& type);

    /// Starts or stops drawing. The list's layout stays as it is.
    void SetVisible(bool shown);

protected:
    virtual void OnVisibilityChanged() {}
    /// Puts the actor's avatar on the bubble, and gives the actor; null for the player and for strangers.
    const ChatActor* ShowActor(std::string_view actor) const;
    /// A replayed message makes no sound.
    static void PlaySound(bool isSent);

    bool visible = true;

private:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> profileImage;
};

}  // namespace quenby
