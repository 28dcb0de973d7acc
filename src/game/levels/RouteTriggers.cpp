/*
 * Turns contact with the volumes along the route into events for the player, the enemies and the
 * game hub. The base class filters enter and exit contacts by tag and passes them to two virtual
 * hooks, which most triggers override. The stop point works from the stay contact instead, and
 * looks for the controller component. Triggers that must not act again switch their colliders off
 * through `Disarm`, and some then destroy their object.
 */
#include "game/levels/RouteTriggers.h"

#include "characters/controllers/PlayerController.h"
#include "core/utilities/TNC.h"
#include "engine/animation/tweens/Tween.h"
#include "engine/rendering/Renderer.h"
#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;
using TarnwickFPSRuntime::SystemModules::ControllerSystems::PlayerController;

namespace {

constexpr float TurnTime = 0.25f;

bool IsPlayer(const Collider& collider) {
    return collider.GetObject().HasTag(TarnwickFPSRuntime::CoreModules::TNC::Player);
}

} // namespace

void RouteTrigger::OnStart() {
    if (const Ref<Renderer> marker = GetComponent<Renderer>()) {
        marker->SetEnabled(false);
    }
}

void RouteTrigger::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) {
        OnPlayerEnter();
    }
}

void RouteTrigger::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) {
        OnPlayerLeave();
    }
}

void RouteTrigger::Disarm() {
    for (const Ref<Collider>& collider : GetComponents<Collider>()) {
        collider->SetEnabled(false);
    }
}

void LevelTrigger::Describe(TypeBuilder<LevelTrigger>& type) {
    type.Field("numberOfEnemies", &LevelTrigger::numberOfEnemies)
        .Field("immediateRotation", &LevelTrigger::immediateRotation)
        .Field("activateAis", &LevelTrigger::activateAis)
        .Field("_nextTrigger", &LevelTrigger::_nextTrigger);
}

void LevelTrigger::OnStart() {
    // This override replaces the base version, so it has to call it; otherwise the marker mesh
    // would stay visible.
    RouteTrigger::OnStart();
    _remainingEnemies = numberOfEnemies;
}

Vec3 LevelTrigger::GetNextTriggerPosition() const {
    // A next trigger placed at the origin gives the same result as none, so `HasNext` is what
    // tells the two apart.
    return _nextTrigger ? _nextTrigger->GetTransform().Position() : Vec3();
}

void LevelTrigger::OnTriggerStay(Collider& other) {
    if (!other.GetComponent<PlayerController>()) {
        return;
    }
    PlayerEvents::StopAgent();
    // Stay contacts repeat while the two overlap. Disarming is what limits the turn and the
    // wake-up to once.
    Disarm();
    if (immediateRotation) {
        other.GetTransform().SetRotation(GetTransform().Rotation());
    } else {
        Tweens::Rotate(other.GetTransform(), GetTransform().Rotation(), TurnTime);
    }
    for (const int id : activateAis) {
        EnemyEvents::ActivateAI(id);
    }
}

void StoppingTrigger::OnPlayerEnter() {
    Disarm();
    PlayerEvents::DisableMoveX();
    PlayerEvents::StopMovement();
    PlayerEvents::DeactivateAutoFire();
    GameManager::Hub().GameplayCompleted(true);
    Destroy(GetObject());
}

// The trigger stays armed here, because `OnPlayerLeave` needs the exit contact to restore the fire
// and remove the object.
void GrenadeTrigger::OnPlayerEnter() {
    PlayerEvents::StopMovement();
    GameManager::Hub().EnableLevel4Tutorial();
    PlayerEvents::DeactivateAutoFire();
}

void GrenadeTrigger::OnPlayerLeave() {
    Disarm();
    PlayerEvents::ActivateAutoFire();
    Destroy(GetObject());
}

void HelpTrigger::Describe(TypeBuilder<HelpTrigger>& type) {
    type.Method("StopGame", &HelpTrigger::StopGame);
}

// The scale stays at zero until something else raises it: `OnPlayerLeave` restores the fire, but
// not the time.
void HelpTrigger::StopGame() {
    Time::SetScale(0.0f);
}

void HelpTrigger::OnPlayerEnter() {
    PlayerEvents::StopMovement();
    PlayerEvents::DeactivateAutoFire();
    GameManager::Hub().EnableLevel3InGameHelp();
    StopGame();
}

void HelpTrigger::OnPlayerLeave() {
    GameManager::Hub().DisableLevel3InGameHelp();
    Log::Info("Exit");
    Disarm();
    PlayerEvents::ActivateAutoFire();
    Destroy(GetObject());
}

void FireDisableTrigger::OnPlayerEnter() {
    PlayerEvents::DeactivateAutoFire();
}

} // namespace Gravelhorn::Scripts
