/*
 * Keeps one current state and sends Idle, Walk, Attack and Rotate through Switch, which refuses
 * while the lock is on or the state is already the current one. Attack sets the lock and a delayed
 * call lifts it; Death goes round the lock and leaves it on until the object is enabled again.
 */
#include "game/enemies/EnemyAnimatorController.h"

#include "engine/animation/ClipPlayer.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

constexpr float AttackLockSeconds = 1.0f;

} // namespace

void EnemyAnimatorController::Describe(TypeBuilder<EnemyAnimatorController>& type) {
    using T = EnemyAnimatorController;
    type.Field("defaultAnimator", &T::defaultAnimator)
        .Field("dAnimator", &T::dAnimator)
        .Field("animator", &T::animator)
        .Method("ResetCanHit", &T::ResetCanHit)
        .Method("ResetCanNotSwitchState", &T::ResetCanNotSwitchState);
}

void EnemyAnimatorController::OnEnable() {
    // Recorded without a fade, so a call of Idle right after enabling does nothing.
    _currentState = States::Idle;
    CanNotSwitchState = false;
    CancelAllCalls();
}

void EnemyAnimatorController::Idle() {
    Switch(States::Idle, "Idle", 0.25f, Player());
}

void EnemyAnimatorController::Walk() {
    Switch(States::Walk, "Walk", 0.25f, Player());
}

void EnemyAnimatorController::Attack() {
    // Only a swing that starts sets the timer, so asking every frame does not prolong the lock.
    if (Switch(States::Attack, "Attack", 0.1f, Player())) {
        CanNotSwitchState = true;
        CallLater("ResetCanNotSwitchState", AttackLockSeconds);
    }
}

void EnemyAnimatorController::Death() {
    // A swing begun 0.4 seconds before death would otherwise unlock the corpse 0.6 seconds after
    // it.
    CancelAllCalls();
    Player()->CrossFade("Death", 0.01f);
    _currentState = States::Death;
    CanNotSwitchState = true;
}

void EnemyAnimatorController::Rotate() {
    Switch(States::Rotate, "Rotate", 0.25f, dAnimator);
}

Ref<Animator> EnemyAnimatorController::Player() const {
    return defaultAnimator ? dAnimator : Ref<Animator>(animator);
}

bool EnemyAnimatorController::Switch(States state, std::string_view name, float fadeSeconds, Ref<Animator> player) {
    if (CanNotSwitchState || _currentState == state) {
        return false;
    }
    player->CrossFade(name, fadeSeconds);
    _currentState = state;
    return true;
}

} // namespace Gravelhorn::Scripts
