/*
 * Drives three animators through their "Open" flag, where the conversation list gets the opposite
 * of what the settings or the chat gets.
 */
#include "engine/anim/Animator.h"

namespace quenby {

/// Swaps a list of conversations for the settings or a chat, and back.
class AnimationManager final : public engine::Component {
public:
    static void Describe(engine::Type<AnimationManager>& type) {
        type.Field("conversationsMenu", &AnimationManager::conversationsMenu)
            .Field("settingsMenu", &AnimationManager::settingsMenu)
            .Field("chatMenu", &AnimationManager::chatMenu)
            .Operation("OpenSettings", &AnimationManager::OpenSettings)
            .Operation("OpenChat", &AnimationManager::OpenChat);
    }

    void OpenSettings(bool t) { Swap(*settingsMenu, t); }
    void OpenChat(bool t) { Swap(*chatMenu, t); }

private:
    // Passing false brings the list back. The third panel is not touched: OpenChat(true) leaves
    // the settings as they are, so they need their own closing call.
    void Swap(engine::Animator& menu, bool open) {
        conversationsMenu->SetBool("Open", !open);
        menu.SetBool("Open", open);
    }

    engine::Ref<engine::Animator> conversationsMenu, settingsMenu, chatMenu;
};
ENGINE_COMPONENT(AnimationManager);

}  // namespace quenby
