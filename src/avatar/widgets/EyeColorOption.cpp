/*
 * Makes a set of buttons act as a single choice: selecting one deselects the others that it lists
 * and passes its value to EditorChapterManager.
 */
#include "avatar/editor/EditorChapterManager.h"
#include "engine/ui/Button.h"

namespace quenby {

/// One of the buttons that say which eyes a colour is for.
class EyeColorOption final : public engine::Component {
public:
    static void Describe(engine::Type<EyeColorOption>& type) {
        type.Field("selected", &EyeColorOption::selected)
            .Field("grayscale", &EyeColorOption::grayscale)
            .Field("opt", &EyeColorOption::opt)
            .Field("otherOptions", &EyeColorOption::otherOptions)
            .Field("invokeClick", &EyeColorOption::invokeClick)
            .Operation("Select", &EyeColorOption::Select)
            .Operation("Deselect", &EyeColorOption::Deselect);
    }

    void Select() {
        selected->SetActive(true);
        grayscale->SetActive(false);
        // Only an option that was selected is turned grey; the rest keep their look. For the
        // choice to be exclusive, each option must list the others.
        for (const auto& other : otherOptions) {
            if (!other->selected->IsActiveSelf()) continue;
            other->Deselect();
            other->grayscale->SetActive(true);
        }
        engine::FindComponent<EditorChapterManager>()->eyeColorOption = opt;
    }

    // Leaves the grey look to Select, which sets it right after this call.
    void Deselect() { selected->SetActive(false); }

    void OnEnable() override {
        // The click is repeated each time the object is enabled, not just the first.
        if (invokeClick) GetComponent<engine::Button>()->Click();
    }

private:
    engine::Ref<engine::Object> selected, grayscale;
    int opt = EditorChapterManager::FirstEye;
    std::vector<engine::Ref<EyeColorOption>> otherOptions;
    bool invokeClick = false;
};
ENGINE_COMPONENT(EyeColorOption);

}  // namespace quenby
