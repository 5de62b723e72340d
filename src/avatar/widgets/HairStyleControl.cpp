#include "avatar/editor/EditorChapterManager.h"
#include "engine/ui/Button.h"

namespace quenby {

/// The switch between one hair colour and two. It shows the editor's mode whenever it appears.
class HairStyleControl final : public engine::Component {
public:
    static void Describe(engine::Type<HairStyleControl>& type) {
        type.Field("editor", &HairStyleControl::editor)
            .Field("ombre", &HairStyleControl::ombre)
            .Field("classic", &HairStyleControl::classic)
            .Operation("ShowMode", &HairStyleControl::ShowMode);
    }

    void ShowMode() {
        if (editor->ombre) return ombre->Click();
        classic->Owner().Child(0)->SetActive(true);
    }

    void OnEnable() override { ShowMode(); }

private:
    engine::Ref<EditorChapterManager> editor;
    engine::Ref<engine::Button> ombre, classic;
};
ENGINE_COMPONENT(HairStyleControl);

}  // namespace quenby
