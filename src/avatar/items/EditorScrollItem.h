#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quenby {

class EditorChapterManager;

/// An entry of one of the editor's lists. Its object is named by the id of what it shows, and it is locked
/// while its lock marker is shown.
class EditorScrollItem final : public engine::Component {
public:
    enum class TYPE {
        HairType,
        HairColor,
        HairColor2,
        Clothes,
        SkinColor,
        LipsColor,
        EyesColor,
        EyebrowColor,
        ShadeColor,
        ColorClothes,
        CustomClothes,
        Earrings,
        Glasses,
        Necklaces,
    };

    static void Describe(engine::Type<EditorScrollItem>& type);

    const std::string& Id() const { return Owner().Name(); }
    bool IsLocked() const { return locker && locker->IsActiveSelf(); }
    bool IsOffer() const { return isOfferItem || Id() == offerId; }
    bool HasVideosLeft() const { return videosWatchedCounter < maxVideosToWatch; }
    /// The saved key under which the player owns the item, such as "Clothes_4".
    std::string UnlockKey() const;

    /// Picks and marks the item. A locked one is tried on, and opens the unlock panel.
    void SelectItem();
    void SelectWithoutInvoking() { selected->SetActive(true); }
    void Deselect() { selected->SetActive(false); }

    void Unlock();
    /// Unlocks the item for good.
    void UpdateUnlocks();
    /// Opens the shop instead when the coins are too few.
    void UnlockWithCoins();
    void UnlockWithVideoReward();
    void DiscountVideo();
    /// Takes a coin off the price; the last video buys the item for what is left.
    void ApplyDiscount();
    void DeactivateUnlockPanel();

    void Update() override;

    engine::Ref<EditorChapterManager> editor;
    TYPE scrollItemType = TYPE::HairType;
    engine::Ref<engine::Object> selected, locker;
    int cost = 10;
    /// Not sold here: it comes from the story, or from an offer.
    bool isSpecialItem = false, isOfferItem = false;
    /// For an outfit that no clothes choice gives: the saved key that does.
    std::string storyKey;
    bool isLimitedEditionItem = false;
    int promotionId = 0;
    int videosWatchedCounter = 0, maxVideosToWatch = 10;

private:
    static constexpr std::string_view offerId = "1";

    void PresentLock();
    void ScatterCoins() const;
};

}  // namespace quenby
