/*
 * Sets the sprites of four tabs from the state of their sub-category objects. Nothing is
 * remembered between calls: DetermineSelection reads which objects are active and sets every tab
 * anew, so it must run after the objects have been switched.
 */
#include "engine/render/Image.h"

namespace quenby {

/// Highlights the tab of the main category whose sub-categories are shown.
class SelectedCategoryController final : public engine::Component {
public:
    static void Describe(engine::Type<SelectedCategoryController>& type) {
        using Tabs = SelectedCategoryController;
        type.Field("basic", &Tabs::basic)
            .Field("sminka", &Tabs::sminka)
            .Field("odeca", &Tabs::odeca)
            .Field("aksesoari", &Tabs::aksesoari)
            .Field("unselected1", &Tabs::unselected1)
            .Field("unselected2", &Tabs::unselected2)
            .Field("unselected3", &Tabs::unselected3)
            .Field("selected1", &Tabs::selected1)
            .Field("selected2", &Tabs::selected2)
            .Field("selected3", &Tabs::selected3)
            .Field("basicSubcat", &Tabs::basicSubcat)
            .Field("sminkaSubcat", &Tabs::sminkaSubcat)
            .Field("odecaSubcat", &Tabs::odecaSubcat)
            .Field("aksesoariSubcat", &Tabs::aksesoariSubcat)
            .Operation("DetermineSelection", &Tabs::DetermineSelection);
    }

    void DetermineSelection() {
        // Each tab is decided by itself: with just odecaSubcat active, odeca gets selected2, while
        // basic, sminka and aksesoari get unselected1, unselected2 and unselected3. If no object
        // is active, no tab is highlighted.
        basic->SetSprite(basicSubcat->IsActive() ? selected1 : unselected1);
        sminka->SetSprite(sminkaSubcat->IsActive() ? selected2 : unselected2);
        // Uses the same pair of sprites as sminka, since both are middle tabs.
        odeca->SetSprite(odecaSubcat->IsActive() ? selected2 : unselected2);
        aksesoari->SetSprite(aksesoariSubcat->IsActive() ? selected3 : unselected3);
    }

private:
    engine::Ref<engine::Image> basic, sminka, odeca, aksesoari;
    /// The looks of the first tab, of the two in the middle, and of the last.
    engine::Asset<engine::Sprite> unselected1, unselected2, unselected3, selected1, selected2, selected3;
    engine::Ref<engine::Object> basicSubcat, sminkaSubcat, odecaSubcat, aksesoariSubcat;
};
ENGINE_COMPONENT(SelectedCategoryController);

}  // namespace quenby
