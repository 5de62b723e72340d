/*
 * Turns chapter records into a row of tiles and moves the row to the chapter the player has
 * reached. `AddList` removes the old tiles, clones the hidden template for each record and asks
 * for a language refresh, which `LateUpdate` performs. `ScrollToLast` then takes the returned
 * tiles, picks one, shows it in the preview and stores its name for `ScrollToPosition`. The tiles
 * must therefore be built before scrolling.
 */
#include "menus/chapters/Scroll.h"

#include <utility>

#include "engine/core/Fault.h"
#include "engine/core/Strings.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "menus/chapters/ChapterPreview.h"
#include "menus/chapters/ScrolItemChapter.h"

namespace quenby {

ENGINE_COMPONENT(Scroll);

namespace {

/// The child of a tile that is named after the tile's position.
constexpr int positionChild = 3;

}  // namespace

void Scroll::Describe(engine::Type<Scroll>& type) {
    type.Field("lockedMaterial", &Scroll::lockedMaterial)
        .Field("unlockedMaterial", &Scroll::unlockedMaterial)
        .Operation("OnScrolling", &Scroll::OnScrolling)
        .Operation("ClearFlag", &Scroll::ClearFlag);
}

void Scroll::SetUp() {
    buttonEmpty = Owner().Find("ButtonEmpty");
    buttonEmpty->SetActive(false);
    Owner().GetComponentInParent<engine::ScrollView>()->OnChanged().AddListener(this,
                                                                                [this] { isCalled = true; });
}

void Scroll::LateUpdate() {
    // The exchange clears the request as it reads it, so one request gives one pass over the
    // tiles.
    if (std::exchange(refreshLaguage, false)) {
        for (const auto& tile : Owner().GetComponentsInChildren<ScrolItemChapter>()) {
            if (tile->Owner().IsActiveSelf()) tile->OnLanguageChange();
        }
    }
    if (std::exchange(refreshPrice, false)) {
        for (const auto& tile : Owner().GetComponentsInChildren<ScrolItemChapter>())
            tile->RefreshUnlockItemData();
    }
}

std::vector<Scroll::Tile> Scroll::AddList(std::string_view componentName,
                                          const std::vector<std::shared_ptr<StoryChapter>>& records) {
    ClearScroll();
    std::vector<Tile> tiles;
    for (const auto& record : records)
        tiles.push_back(AddButton(componentName, record, static_cast<int>(tiles.size())));
    Invoke("ClearFlag", 2);
    refreshLaguage = true;
    return tiles;
}

Scroll::Tile Scroll::AddButton(int i) {
    const Tile clone = buttonEmpty->Clone(&Owner());
    // The template is inactive, so its copy has to be switched on. The position child is named
    // from 1: index 0 gives "1".
    clone->SetActive(true);
    clone->Child(positionChild)->SetName(std::to_string(i + 1));
    return clone;
}

Scroll::Tile Scroll::AddButton(std::string_view componentName, const std::shared_ptr<StoryChapter>& record,
                               int i) {
    if (componentName != chapterTile)
        throw engine::Fault("No kind of tile is named " + std::string(componentName));
    const Tile clone = AddButton(i);
    clone->SetName("Chapter_" + record->name);
    const auto tile = clone->AddComponent<ScrolItemChapter>();
    // The materials must be set before `SetData`, which already applies one of them while showing
    // the status.
    tile->lockedMaterial = lockedMaterial;
    tile->unlockedMaterial = unlockedMaterial;
    tile->SetData(record);

    const bool isPromotion = record->state == ChapterStatus::Promotion;
    if (isPromotion || record->state == ChapterStatus::End) clone->Child(positionChild)->SetActive(false);
    // A promotion's tile stays in the returned list but is hidden, so `ScrollToPosition` leaves
    // its width out.
    if (isPromotion) clone->SetActive(false);
    return clone;
}

void Scroll::ClearScroll() {
    onClear = true;
    for (const Tile& child : Owner().Children()) {
        // The template is itself a child of this row and must survive, since later tiles are
        // cloned from it.
        if (child == buttonEmpty) continue;
        child->SetActive(false);
        child->Destroy();
    }
}

void Scroll::ScrollToLast(const std::vector<Tile>& tiles) {
    tempNameScrollTo.clear();
    if (tiles.empty()) return;
    // The first tile is the fallback when no chapter is open or waiting.
    auto taken = tiles.front()->GetComponent<ScrolItemChapter>();
    for (const Tile& object : tiles) {
        const auto tile = object->GetComponent<ScrolItemChapter>();
        const ChapterStatus status = tile->data->state;
        if (status == ChapterStatus::Unlock || status == ChapterStatus::FreeToUnlock) taken = tile;
        // The search ends at the first tile that is not unlocked. For Unlock, Unlock,
        // FreeToUnlock, Lock it takes the third; for Unlock, Lock it takes the first.
        if (status != ChapterStatus::Unlock) break;
    }
    if (taken->data->state == ChapterStatus::Promotion) return;
    tempNameScrollTo = taken->data->name;
    ChapterPreview::instance->SetStoryChapter(taken->data, taken);
    ScrollToPosition();
}

void Scroll::ScrollToPosition() {
    if (engine::TryParseInt(tempNameScrollTo).value_or(-1) < 0) return;
    const auto row = GetComponent<engine::LayoutGroup>();
    // Adds up the active tiles before the target. With padding 10, spacing 20 and tiles 200 wide,
    // the third tile gives x = 450 and a quarter of 50, so the row moves to -(20 + 450 - 50) =
    // -420. For the first tile the quarter stays 0.
    float x = row->Padding().left, quarterTile = 0;
    for (const auto& tile : Owner().GetComponentsInChildren<ScrolItemChapter>()) {
        if (!tile->Owner().IsActiveSelf()) continue;
        if (tile->data->name == tempNameScrollTo) break;
        const float width = tile->Owner().Size().x;
        x += row->Spacing() + width;
        quarterTile = width * 0.25f;
    }
    Owner().SetAnchoredPosition({-(row->Spacing() + x - quarterTile), Owner().AnchoredPosition().y});
}

void Scroll::Test(int num) {
    ClearScroll();
    for (int i = 0; i < num; ++i) AddButton(i);
}

}  // namespace quenby
