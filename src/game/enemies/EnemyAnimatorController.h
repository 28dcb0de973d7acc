#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
class ClipPlayer;
} // namespace engine

namespace Gravelhorn::Scripts {

/// Cross-fades a figure between the animation states "Idle", "Walk", "Attack", "Rotate" and "Death". Asking for the
/// present state does nothing, so it may be asked every frame.
class EnemyAnimatorController final : public engine::Component {
public:
    enum class States { Idle, Walk, Run, Attack, Death, Victory, Hit, Rotate };

    static void Describe(engine::TypeBuilder<EnemyAnimatorController>& type);

    bool CanHit = true;
    /// While set, only `Death` changes the state.
    bool CanNotSwitchState = false;

    States CurrentState() const { return _currentState; }

    void Idle();
    void Walk();
    /// Locks the state for a second, so that a swing is carried through.
    void Attack();
    /// Locks the state for good.
    void Death();
    /// Always plays on `dAnimator`.
    void Rotate();
    // Zombies neither flinch nor cheer.
    void Hit() {}
    void Victory() {}

    void ResetCanHit() { CanHit = true; }
    void ResetCanNotSwitchState() { CanNotSwitchState = false; }

private:
    void OnEnable() override;

    engine::Ref<engine::Animator> Player() const;
    /// False if the state is locked or is that one already.
    bool Switch(States state, std::string_view name, float fadeSeconds, engine::Ref<engine::Animator> player);

    bool defaultAnimator = true; ///< Whether `dAnimator` plays the states, or `animator`.
    engine::Ref<engine::Animator> dAnimator;
    engine::Ref<engine::ClipPlayer> animator;

    States _currentState = States::Idle;
};

} // namespace Gravelhorn::Scripts
