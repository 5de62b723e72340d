#pragma once

#include "engine/render/Material.h"
#include "menus/chapters/ScrollItem.h"
#include "story/model/StoryChapter.h"

namespace quenby {

/// A chapter's tile, in the main menu's list or alone on the end menu. It finds its parts by the names that
/// they have in Templates/Menus/ChapterTile.
class ScrolItemChapter final : public ScrollItem<StoryChapter> {
public:
    static void Describe(engine::Type<ScrolItemChapter>& type);

    void SetData(std::shared_ptr<StoryChapter> record) override;
    /// Shows the chapter's present status.
    void OnStatusChange();
    /// Refreshes the countdown, and opens the chapter when it has run out.
    void SetDurationTime();
    void OnClick() override;
    void OnLanguageChange() override {}
    void RefreshUnlockItemData() override {}

    void SetUp() override;

    engine::Asset<engine::Material> lockedMaterial, unlockedMaterial;

private:
    engine::Routine ChapterSetting();
    engine::Routine RefreshUnlockTime();
    void ActOnChapter();
    void Unlock();
    void Show(std::string_view path, bool isShown);
    template <class Part>
    engine::Ref<Part> PartAt(std::string_view path) const {
        return Owner().Find(path)->GetComponent<Part>();
    }

    bool isEndChapter = false;
    float refreshrate = 60;
};

}  // namespace quenby
