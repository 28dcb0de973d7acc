/*
 * Puts a pulsing pointer on the floating canvas and ties it to the tutorial's object. Enabling the
 * tutorial creates the pointer, and DestroyMe removes it, called by an enemy's death or by
 * disabling.
 */
#include "game/tutorials/Tutorial.h"

#include "engine/animation/tweens/Tween.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/panels/ScreenHelpers.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void TutorialTarget::Describe(TypeBuilder<TutorialTarget>& type) {
    type.Field("uiToWorldPos", &TutorialTarget::uiToWorldPos).Field("img", &TutorialTarget::img);
}

void TutorialTarget::EnableImage(Ref<Transform> target) {
    uiToWorldPos->SetPlacementTransform(target);
    img->SetEnabled(true);
    // Shrinks and grows back, half a second for a full pulse. The loop has no end of its own, so
    // OnDisable has to cancel it.
    Tweens::Scale(GetTransform(), Vec3(0.8f), 0.25f).SetLoop(TweenLoop::PingPong);
}

void TutorialTarget::OnDisable() {
    Tweens::Cancel(GetObject());
}

void Tutorial::Describe(TypeBuilder<Tutorial>& type) {
    type.Field("tutorialPrefab", &Tutorial::tutorialPrefab).Method("DestroyMe", &Tutorial::DestroyMe);
}

void Tutorial::OnEnable() {
    const Ref<TutorialTarget> pointer = Instantiate(tutorialPrefab);
    // Kept in a field because DestroyMe needs it later, from a different call.
    _obj = pointer->GetObject();
    GameManager::Hub().MakeFloatingCanvasChild(_obj);
    pointer->EnableImage(GetTransform());
    Listen(PlayerEvents::OnEnemyDeath, &Tutorial::DestroyMe);
}

void Tutorial::OnDisable() {
    HubListener::OnDisable();
    DestroyMe();
}

void Tutorial::DestroyMe() {
    Destroy(_obj);
}

} // namespace Gravelhorn::Scripts
