/*
 * Declares one component whose work falls into three parts: voting with the quest bar, filling the
 * choice lists, and drawing a random look. The lists link the last two, because the loaders add
 * one active entry for each choice and the draws count active entries to find their upper limit.
 * One random generator is handed by reference through all the draws of a look. The pieces put on
 * are remembered, so that the next look can take them off.
 */
#pragma once

#include "avatar/model/AvatarCatalogue.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "stage/actors/ActorControl.h"

namespace quenby {

/// The rate-the-look game: a curtain opens on a random look, and the player likes it or not. The lists bound
/// what is drawn; a clothes, accessory or hair list that the screen leaves empty offers all there is.
class RatingManager final : public engine::Component {
public:
    using Chance = engine::Random::Generator;

    static void Describe(engine::Type<RatingManager>& type);

    void LikeButton() { Vote(true); }
    void DislikeButton() { Vote(false); }
    void RefreshBar() const;
    void IntantiateLitOnRect(engine::Ref<engine::Object> rect) const { litParticles->Clone(rect); }
    void InstantiateFrostOnRect(engine::Ref<engine::Object> rect) const { frostParticles->Clone(rect); }

    void GenerateRandomGirl();
    // Takes off the previous outfit itself, so it can be called again without a CleanDesign before
    // it.
    void GenerateRandomOutfit(Chance& chance);
    void SelectRandomPose(Chance& chance) const;
    void CleanDesign();
    void EquipAndPaint(const OutfitPiece& piece, Chance& chance);
    void LoadCustomClothes() const;

    void SetUp() override;
    void Start() override;

private:
    using List = engine::Ref<engine::Object>;

    void Vote(bool liked);
    engine::Routine Rated(bool liked);

    void DrawHair(Chance& chance) const;
    void DrawFace(Chance& chance) const;
    void DrawAccessories(Chance& chance) const;
    // `first` is the lowest index that may be drawn; a slot with nothing from there on stays bare.
    void DrawPiece(ActorClothesControl::Slot slot, const List& list, int first, Chance& chance);

    void LoadHairType() const;
    void LoadHairColor() const;
    void LoadEyeColor() const;
    void LoadEyebrowColor() const;
    void LoadShadeColor() const;
    void LoadSkinColor() const;
    void LoadLipsColor() const;
    void LoadClothesColor() const;
    // Starting at 1 keeps the dress at index 0 out of the list; the other kinds of clothes are
    // listed from 0.
    void LoadCustomDresses() const {
        AddPieces(dressesContent, "HaljinaItem", ActorClothesControl::Dress, 1);
    }
    void LoadCustomJackets() const { AddPieces(jacketsContent, "JaknaItem", ActorClothesControl::Jacket, 0); }
    void LoadCustomTops() const { AddPieces(topsContent, "TopItem", ActorClothesControl::Top, 0); }
    void LoadCustomBottoms() const {
        AddPieces(bottomsContent, "BottomItem", ActorClothesControl::Bottom, 0);
    }
    void LoadCustomScarfs() const { AddPieces(scarfContent, "SalItem", ActorClothesControl::Scarf, 0); }
    // `item` names the template child inside the list, which must be there to be copied.
    void AddSwatches(const List& list, std::string_view item, const TextMap<Record<MyColor>>& palette) const;
    void AddPieces(const List& list, std::string_view item, ActorClothesControl::Slot slot, int first) const;

    // Eyebrows use the hair palette and shades the lips palette, so a change to either palette
    // shows in both places.
    List hairTypeContent, hairColorContent, hairColorContent2, eyesContent, eyebrowColorContent,
        shadeColorContent, skinContent, lipsContent, clothesColorContent;
    List dressesContent, jacketsContent, topsContent, bottomsContent, scarfContent;
    List glassesContent, necklaceContent, earringsContent;
    engine::Asset<engine::Material> hairVivid, hairHard;
    std::vector<engine::Asset<engine::Sprite>> hairTypes;
    // Must hold at least one name, or picking a pose throws.
    std::vector<std::string> poseNames;

    engine::Ref<ActorControl> actorMe;
    // Filled by EquipAndPaint and emptied by CleanDesign. It is run-time state, and so is not
    // among the fields in Describe.
    std::vector<OutfitPiece> equipped;

    engine::Ref<engine::Object> progressHolder, claimedSprite;
    engine::Ref<engine::Label> progressText, coins;
    engine::Ref<engine::Image> progressForeground;
    engine::Ref<engine::Button> claimBtn, likeBtn, dislikeBtn;
    engine::Ref<engine::Animator> zavesaAnim, meterAnim;
    engine::Asset<engine::Template> litParticles, frostParticles;
};

}  // namespace quenby
