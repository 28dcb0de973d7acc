/*
 * Decides each frame what a zombie does about the player, and leaves the doing to its
 * EnemyController. It sleeps until an event wakes it, then attacks when it can; otherwise a boss
 * turns on the spot and the others walk. OnUpdate only sets `canRotate`, and OnLateUpdate carries
 * out the turn.
 */
#include "game/enemies/EnemyAI.h"

#include "game/enemies/EnemyAnimationEvents.h"
#include "game/enemies/EnemyController.h"
#include "game/flow/Utilities.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

/// The cosine of about 8 degrees.
constexpr float BossFacing = 0.99f;

} // namespace

void EnemyAI::Describe(TypeBuilder<EnemyAI>& type) {
    type.Field("detectionDistance", &EnemyAI::detectionDistance)
        .Field("detectionAngle", &EnemyAI::detectionAngle)
        .Field("attackDistance", &EnemyAI::attackDistance)
        .Field("rotationSpeed", &EnemyAI::rotationSpeed)
        .Field("animEvents", &EnemyAI::animEvents)
        .Method("ActivateAI", &EnemyAI::ActivateAI);
}

void EnemyAI::OnCreate() {
    _enemyController = GetComponent<EnemyController>();
    if (!animEvents) {
        animEvents = GetComponent<EnemyAnimationEvents>();
    }
}

void EnemyAI::OnEnable() {
    // A zombie that is enabled again starts asleep and has to be woken anew.
    _activateAI = false;
    canRotate = false;
    Listen(EnemyEvents::OnAIActivation, &EnemyAI::ActivateAI);
    Listen(&GameplayEvents::OnLevelLoaded, &EnemyAI::CustomActivation);
}

void EnemyAI::ActivateAI(int eId) {
    // Every zombie with this id wakes, so a shared id wakes a group.
    if (eId == _enemyController->EnemyId()) {
        _activateAI = true;
    }
}

// Loading the level wakes only those that carry the ordinary id; zombies with ids of their own
// wait for their event.
void EnemyAI::CustomActivation() {
    if (!_enemyController->IsBoss()) {
        ActivateAI(EnemyController::OrdinaryId);
    }
}

void EnemyAI::OnUpdate() {
    if (_enemyController->IsDead) {
        // Clearing this makes CanSeePlayer fail below, so the dead neither attack nor walk.
        _activateAI = false;
        canRotate = false;
    }
    // Returns before `canRotate` is cleared, so a living boss that has begun to turn keeps turning
    // after losing sight of the player.
    if (!CanSeePlayer()) {
        return;
    }
    canRotate = false;
    if (CanAttack()) {
        _enemyController->Attack();
    } else if (_enemyController->IsBoss()) {
        StartTurning();
    } else {
        _enemyController->Walk();
    }
}

void EnemyAI::StartTurning() {
    canRotate = true;
    if (animEvents) {
        animEvents->DeactivateAttackTrigger();
    }
}

void EnemyAI::OnLateUpdate() {
    if (!canRotate || _enemyController->IsDead) {
        return;
    }
    _enemyController->Rotate();
    Transform& body = GetTransform();
    // Covers a share of the remaining angle, so the turn slows as it closes: a speed of 2 at 0.02
    // seconds a frame covers 4 percent.
    body.SetRotation(Slerp(body.Rotation(), LookRotation(ToPlayer()), rotationSpeed * Time::Delta()));
}

Vec3 EnemyAI::ToPlayer() const {
    return Utilities::PlayerTransform()->Position() - GetTransform().Position();
}

bool EnemyAI::CanSeePlayer() const {
    if (!_activateAI || _enemyController->IgnoreCanSeePlayer) {
        return false;
    }
    const Vec3 way = Flattened(ToPlayer());
    // The angle counts to either side of straight ahead, so 60 covers 120 in all. Height is
    // ignored.
    return Length(way) <= detectionDistance && Angle(way, GetTransform().Forward()) <= detectionAngle;
}

// A boss attacks by facing alone, at whatever distance it sees the player; the others go by
// distance alone.
bool EnemyAI::CanAttack() const {
    const Vec3 way = Flattened(ToPlayer());
    if (_enemyController->IsBoss()) {
        return Dot(Normalized(way), GetTransform().Forward()) > BossFacing;
    }
    return Length(way) <= attackDistance;
}

} // namespace Gravelhorn::Scripts
