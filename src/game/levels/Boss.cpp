/*
 * Registers the boss with the game manager, and turns another object towards it. The look event
 * stores the start and end rotations, and the physics step then blends from one to the other. The
 * end of the blend schedules the wake-up, and later steps circle the boss while rotation is
 * enabled.
 */
#include "game/levels/Boss.h"

#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

constexpr float WakeDelay = 0.2f;
constexpr float CirclingSpeed = -90.0f; ///< Degrees per second.

} // namespace

void Boss::OnStart() {
    if (const Ref<GameManager> game = GameManager::GManager()) {
        game->Boss = GetTransform();
    }
}

void LookTowardsBoss::Describe(TypeBuilder<LookTowardsBoss>& type) {
    type.Field("canLookBoss", &LookTowardsBoss::canLookBoss)
        .Field("canRotate", &LookTowardsBoss::canRotate)
        .Field("reachToMaxInTime", &LookTowardsBoss::reachToMaxInTime)
        .Field("rotationSpeed", &LookTowardsBoss::rotationSpeed)
        .Field("targetRotationSpeed", &LookTowardsBoss::targetRotationSpeed)
        .Method("EnableLookBoss", &LookTowardsBoss::EnableLookBoss)
        .Method("EnableRotation", &LookTowardsBoss::EnableRotation)
        .Method("ActivateBoss", &LookTowardsBoss::ActivateBoss);
}

void LookTowardsBoss::OnEnable() {
    Listen(PlayerEvents::OnLookBoss, &LookTowardsBoss::EnableLookBoss);
    Listen(PlayerEvents::OnDisableLookBoss, &LookTowardsBoss::DisableLookBoss);
    Listen(&GameplayEvents::OnResetGameManager, &LookTowardsBoss::ResetRotation);
    Listen(PlayerEvents::OnStartRotation, &LookTowardsBoss::EnableRotation);
    Listen(PlayerEvents::OnStopRotation, &LookTowardsBoss::DisableRotation);
}

void LookTowardsBoss::EnableLookBoss() {
    const Ref<Transform> boss = GameManager::GManager()->Boss;
    if (!boss) {
        return;
    }
    const Transform& own = GetTransform();
    // A new look event during a turn starts it again from the present rotation.
    _timePassed = 0.0f;
    centerPoint = boss->Position();
    initialRot = own.Rotation();
    targetRot = LookRotation(centerPoint - own.Position(), own.Up());
    canLookBoss = true;
}

void LookTowardsBoss::OnPhysicsStep() {
    // While the player is dead `_timePassed` stands still, so a half-finished turn stays half
    // finished.
    const Ref<Transform> boss = canLookBoss ? GameManager::GManager()->Boss : nullptr;
    if (!boss || PlayerEvents::IsDead()) {
        return;
    }
    Transform& own = GetTransform();
    if (_timePassed < reachToMaxInTime) {
        // Time advances before the blend, so the last step reaches a share of at least 1: with 0.5
        // s and steps of 0.1 s the shares are 0.2, 0.4, 0.6, 0.8 and 1.
        _timePassed += Time::FixedStep();
        own.SetRotation(Lerp(initialRot, targetRot, _timePassed / reachToMaxInTime));
        if (_timePassed >= reachToMaxInTime) {
            CallLater("ActivateBoss", WakeDelay);
        }
    } else if (canRotate) {
        own.LookAt(centerPoint);
        // A step of 0.02 s moves it by -1.8 degrees, a full circle in 4 seconds.
        own.RotateAround(boss->Position(), Axis::Up, CirclingSpeed * Time::FixedStep());
    }
}

} // namespace Gravelhorn::Scripts
