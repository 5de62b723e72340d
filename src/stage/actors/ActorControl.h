#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/model/CatalogueRecords.h"
#include "engine/anim/Animator.h"
#include "engine/render/Graphic.h"
#include "stage/actors/ActorClothesControl.h"
#include "stage/actors/ActorSkinControl.h"
#include "story/model/ActorData.h"

namespace quenby {

/// The puppet of a skeletal figure: its emotion, its talking, its look and its props. A part that the figure
/// lacks is skipped.
class ActorControl final : public engine::Component {
public:
    /// The screen on which figures are tried out with no story loaded.
    static constexpr std::string_view developmentScreen = "ActorTest";

    static void Describe(engine::Type<ActorControl>& type);

    /// Shows from the next frame. An emotion that is unknown, or that the actor lacks, is logged and shown as
    /// "Neutral".
    void ChangeEmotion(std::string_view emotion);
    void Talk(bool isOn);
    void SetEmoLayer(std::string_view layer, float weight) { anim->SetLayerWeight(layer, weight); }
    float GetEmoLayer(std::string_view layer) const { return anim->GetLayerWeight(layer); }
    void SetTriggerAfter();
    void HandInPocket();
    void ResetLocalPosition() { Owner().SetLocalPosition(startPosition); }

    void SetHair(const HairType& style);
    void SetHairColor(const MyColor& mCol) { ColorHair(listHair, mCol); }
    void SetHairColor2(const MyColor& mCol);
    void RandomHairColor() {}
    void SetAccessories(const HairAccessories& accessory);
    void SetEyeColor(engine::Color color);
    void SetEyeColor2(engine::Color color);
    void SetSkinColor(engine::Color color);
    void SetLipsColor(engine::Color color);
    void SetEyebrowColor(engine::Color color);
    void SetShadeColor(engine::Color color);

    void SetClothes(std::string_view id);
    /// Takes off whatever is worn for a predefined outfit, and saves nothing.
    void WearCostume(std::string_view id);
    void SetEarrings(std::string_view id);
    void SetGlasses(std::string_view id);
    void SetNecklace(std::string_view id);
    void SetClothesColor(int slot, engine::Color color);
    /// Takes off the pieces of the five slots, and reads the outfit file.
    void LoadClothes();
    void SaveClothes();
    void DequipClothes();

    /// Puts on the saved hair, colours, jewellery and hair accessory. A saved id that the catalogue lacks is
    /// logged, and "0" is taken for it.
    void WearSavedFeatures();
    /// The same, and then the outfit that was last loaded, painted at once. Answers the id of the saved
    /// predefined outfit.
    std::string WearSavedLook();
    /// Saves the default look and puts it on.
    void SetRealClothesActorMe(std::string_view ignored);

    void SetMeBowWepon(std::string_view onOff);
    /// What `SetMeBowWepon` shows; empty for a figure without one.
    engine::Ref<engine::Object> Bow() const;
    void SetTaivenHelmet(std::string_view onOff);

    /// The hooks of the development screen, which save nothing. One figure is under test at a time.
    static inline engine::Ref<ActorControl> tempTestActor;
    void SetTestActor();
    static void RemoveTestActor(engine::Ref<ActorControl> ac) { ac->Owner().SetActive(false); }
    void RefreshTalk() const;
    /// A button with any green in it starts the talking and turns red; any other ends it and turns green.
    static void TestTalk(engine::Ref<engine::Object> b);
    /// The emotion is the button's label.
    static void SetTestEmo(engine::Ref<engine::Object> b);
    /// The outfit is the button's name, which then becomes that of the next.
    void SetTestClothes(engine::Ref<engine::Object> b);
    void SetTestHairType();
    void SetTestAccessories();

    void SetUp() override;
    void OnDisable() override { FinishEmotionChange(); }

    engine::Ref<ActorClothesControl> actorClothesControl;
    engine::Ref<engine::Animator> anim;
    std::shared_ptr<ActorData> myActorData;
    engine::Asset<engine::Material> hairVivid, hairHard, defaultMaterial;
    /// The emotion that was left, and the one that is shown or about to be.
    ActorEmotion emoCurrent = ActorEmotion::Neutral, emoToChange = ActorEmotion::Kawaii;

private:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    void FindHairAndAccessories();
    void FindActorData();
    std::vector<std::string> LayersOf(ActorEmotion emotion) const;
    engine::Routine ChangeEmotionWeightSmooth();
    void FinishEmotionChange();
    void ChangeSingleWeightSmoothON() { SetEmoLayer(singleLayer, 1); }
    void ChangeSingleWeightSmoothOFF() { SetEmoLayer(singleLayer, 0); }
    void ColorHair(const Objects& parts, const MyColor& mCol) const;

    std::vector<std::string> listEmoCurrent, listEmoToChange;
    bool isChangingEmotion = false;
    std::string singleLayer = "none";
    engine::Vec2 startPosition{0};
    bool isMan = false;

    Objects listHair, listHairOmbre, listAccessories, listHeadWear;
    engine::Ref<engine::Graphic> eyeLeft, eyeRight;
    engine::Ref<ActorSkinControl> skinControl;

    std::vector<std::string> listTestHairType, listTestAccessories;
    int countHairType = 0, countAccessories = 0;
    bool isTalk = false;
};

}  // namespace quenby
