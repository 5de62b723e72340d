/*
 * Runs one entry of an editor list, from the tap to the purchase. SelectItem shows the lock state,
 * remembers the item and hands it to the editor method that its row in `kinds` names. A locked
 * item opens the unlock panel, from which it is bought with coins, made cheaper by videos or
 * unlocked by one. A purchase ends in UpdateUnlocks, which hides the lock and has the editor save
 * the unlock.
 */
#include "avatar/items/EditorScrollItem.h"

#include "avatar/editor/EditorChapterManager.h"
#include "avatar/items/UnlockPanel.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "menus/shop/ShopManager.h"
#include "platform/bridge/ZorvaneCMS.h"
#include "story/model/SaveManager.h"

namespace quenby {
namespace {

using Editor = EditorChapterManager;

// The name is both the choice shown for scrollItemType and the prefix of the saved key, so
// renaming a kind cuts players off from keys already saved.
struct Kind {
    std::string_view name;
    void (Editor::*pick)(Editor::Item);
    bool becomesLastSelected;
};

/// In the order of `TYPE`.
constexpr Kind kinds[] = {
    {"HairType", &Editor::SetHairType, true},         {"HairColor", &Editor::ColorPickerHair, false},
    {"HairColor2", &Editor::ColorPickerHair2, false}, {"Clothes", &Editor::SetClothesType, true},
    {"SkinColor", &Editor::ColorPickerSkin, true},    {"LipsColor", &Editor::ColorPickerLips, true},
    {"EyesColor", &Editor::DetermineEye, false},      {"EyebrowColor", &Editor::ColorPickerEyebrow, true},
    {"ShadeColor", &Editor::ColorPickerShade, true},  {"ColorClothes", &Editor::ColorPickerClothes, false},
    {"CustomClothes", &Editor::EquipClothes, true},   {"Earrings", &Editor::SetEarringType, true},
    {"Glasses", &Editor::SetGlassesType, true},       {"Necklaces", &Editor::SetNecklaceType, true},
};

// The enum value is the row index, so a TYPE added or moved needs the same change in `kinds`.
// Clothes has the value 3 and finds the fourth row.
const Kind& KindOf(const EditorScrollItem& item) {
    return kinds[static_cast<int>(item.scrollItemType)];
}

// The names are expanded from the table at compile time, which keeps the choices in the order of
// the enum.
template <std::size_t... index>
void DescribeKinds(engine::Type<EditorScrollItem>& type, std::index_sequence<index...>) {
    type.Choice("scrollItemType", &EditorScrollItem::scrollItemType, {kinds[index].name...});
}

}  // namespace

ENGINE_COMPONENT(EditorScrollItem);

void EditorScrollItem::Describe(engine::Type<EditorScrollItem>& type) {
    using Item = EditorScrollItem;
    DescribeKinds(type, std::make_index_sequence<std::size(kinds)>());
    type.Field("editor", &Item::editor)
        .Field("selected", &Item::selected)
        .Field("locker", &Item::locker)
        .Field("cost", &Item::cost)
        .Field("isSpecialItem", &Item::isSpecialItem)
        .Field("isOfferItem", &Item::isOfferItem)
        .Field("storyKey", &Item::storyKey)
        .Field("isLimitedEditionItem", &Item::isLimitedEditionItem)
        .Field("promotionId", &Item::promotionId)
        .Field("videosWatchedCounter", &Item::videosWatchedCounter)
        .Field("maxVideosToWatch", &Item::maxVideosToWatch)
        .Operation("SelectItem", &Item::SelectItem)
        .Operation("UnlockWithVideoReward", &Item::UnlockWithVideoReward);
}

std::string EditorScrollItem::UnlockKey() const {
    return std::string(KindOf(*this).name) + "_" + Id();
}

void EditorScrollItem::SelectItem() {
    // This must come before lastSelected is replaced, because PresentLock still needs the item
    // picked before.
    if (locker) PresentLock();
    const Kind& kind = KindOf(*this);
    if (kind.becomesLastSelected) editor->lastSelected = this;
    // Without ombre a single pick colours both parts of the hair.
    if (scrollItemType == TYPE::HairColor && !editor->ombre) editor->ColorPickerHair2(this);
    (editor.get()->*kind.pick)(this);
    SelectWithoutInvoking();
}

void EditorScrollItem::PresentLock() {
    editor->lastSelectedIsUnlocked = !IsLocked();
    // Closing the panel before reopening it makes it reset itself and start over for the new item,
    // even if it was open already.
    DeactivateUnlockPanel();
    if (IsLocked()) {
        editor->unlockPanel->SetActive(true);
        locker->GetComponent<engine::Animator>()->SetTrigger("Clicked");
    } else {
        editor->lastUnlockedSelected = this;
    }

    const Editor::Item previous = editor->lastSelected;
    // The lock of the item picked before is released only if that is another item and still
    // locked. IsLocked also implies that it has a locker, which the lines below rely on.
    if (!previous || previous == this || !previous->IsLocked()) return;
    engine::Log::Info("Saljem Trigger objektu: " + previous->Id());
    const auto lock = previous->locker->GetComponent<engine::Animator>();
    // A "Clicked" that is still pending would otherwise compete with "Declicked".
    lock->ResetTrigger("Clicked");
    lock->SetTrigger("Declicked");
}

// Hides the marker and saves nothing; UpdateUnlocks is the lasting form.
void EditorScrollItem::Unlock() {
    if (locker) locker->SetActive(false);
}

void EditorScrollItem::UpdateUnlocks() {
    Unlock();
    editor->lastUnlockedSelected = this;
    editor->UpdateUnlocks(this);
}

void EditorScrollItem::UnlockWithCoins() {
    // Keeps an item that is already open from being charged again.
    if (!IsLocked()) return;
    const auto shop = ShopManager::Instance();
    // A balance equal to the price is enough: 10 coins buy an item that costs 10.
    if (shop->coins < cost) {
        engine::Log::Info("Nedovoljno coina");
        return shop->DisplayShop();
    }
    // The unlock sits in the callback, tied to the payment rather than to the request.
    shop->DecreaseCoins(cost, [this] {
        UpdateUnlocks();
        if (isSpecialItem) SaveManager::SetInt(UnlockKey(), 1);
    });
    ScatterCoins();
    DeactivateUnlockPanel();
}

void EditorScrollItem::ScatterCoins() const {
    const engine::Vec2 coin = editor->unlockPanel->Child(0)->Find("Coin")->WorldPosition();
    editor->coinParticle->Clone()->SetWorldPosition(coin);
}

void EditorScrollItem::UnlockWithVideoReward() {
    ZorvaneCMS::Instance()->PlayVideoRewardForItem(this, false);
}

// Differs from UnlockWithVideoReward only in the flag handed to the bridge.
void EditorScrollItem::DiscountVideo() {
    ZorvaneCMS::Instance()->PlayVideoRewardForItem(this, true);
}

// With the defaults, cost 10 and ten videos, the tenth video brings the price to 0 and the item is
// bought for nothing. At cost 12 two coins remain to be paid, and the shop opens if the player
// lacks them.
void EditorScrollItem::ApplyDiscount() {
    cost = std::max(cost - 1, 0);
    // Counted before the panel is refreshed, because ShowDiscount asks HasVideosLeft whether to
    // hide the video button.
    ++videosWatchedCounter;
    editor->unlockPanel->GetComponent<UnlockPanel>()->ShowDiscount(*this);
    if (!HasVideosLeft()) UnlockWithCoins();
}

void EditorScrollItem::DeactivateUnlockPanel() {
    editor->unlockPanel->SetActive(false);
}

// Watches for the key "Clothes_1" being set while the editor is open, and takes the lock off that
// outfit without a new pass over the list. For other items the first line ends the work.
void EditorScrollItem::Update() {
    if (scrollItemType != TYPE::Clothes || !IsLocked() || Id() != offerId) return;
    if (SaveManager::GetInt(UnlockKey()) == 1) Unlock();
}

}  // namespace quenby
