/*
 * Runs a game of one shot. OnEnable shows the animal that animalName picks, Fire starts the sound,
 * animations and particles, and LateUpdate waits for the particles before it hides the game and
 * presses the next button. isFireStarted is what ties Fire to LateUpdate.
 */
#include "stage/props/MiniGameInScene.h"

#include "engine/anim/Animator.h"
#include "localisation_sound/SoundManager.h"

namespace quenby {

ENGINE_COMPONENT(MiniGameInScene);

void MiniGameInScene::Describe(engine::Type<MiniGameInScene>& type) {
    type.Operation("Fire", &MiniGameInScene::Fire);
}

void MiniGameInScene::SetUp() {
    btnNext = Owner().Find("../ButtonNext")->GetComponent<engine::Button>();
    boar = Owner().Find("Boar");
    bear = Owner().Find("Bear");
    particle1 = Owner().Find("Particle System")->GetComponent<engine::ParticleSystem>();
    particle2 = Owner().Find("Particle System/Particle System")->GetComponent<engine::ParticleSystem>();
}

void MiniGameInScene::OnEnable() {
    isFireStarted = false;
    // The name is read at each enabling, so it must be set before the game is shown.
    animal = animalName == "Boar" ? boar : bear;
    for (const auto& target : {boar, bear}) {
        if (target) target->SetActive(target == animal);
    }
}

void MiniGameInScene::Fire() {
    if (!animal) return;
    if (SoundManager::instance)
        SoundManager::instance->SoundAction(animal == boar ? "FireArrow" : "FireBall");
    animal->GetComponent<engine::Animator>()->SetTrigger("isKilled");
    GetComponent<engine::Animator>()->SetTrigger("isStoped");
    for (const auto& effect : {particle1, particle2}) {
        effect->SetEmission(true);
        effect->Stop();
        effect->Play();
    }
    isFireStarted = true;
}

void MiniGameInScene::LateUpdate() {
    // Only the first effect is watched; the second has no say in when the game ends.
    if (!isFireStarted || particle1->IsEmitting()) return;
    // Lowered before finishing, so that one shot presses the button only once.
    isFireStarted = false;
    MiniGameFinished();
}

void MiniGameInScene::MiniGameFinished() {
    // Hidden first, because the next line may show the game again.
    Owner().SetActive(false);
    btnNext->Click();
}

}  // namespace quenby
