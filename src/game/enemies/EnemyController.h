#pragma once

#include "core/collections/SerializableDictionary.h"
#include "game/enemies/BodyParts.h"

namespace engine {
class Collider;
class NavigationAgent;
class RigidBody;
} // namespace engine

namespace Gravelhorn::Scripts {

class EnemyAnimatorController;
class FloatingHealth;

/// A zombie's or a boss's body: its health, its movement and its death. `EnemyAI` decides what it does, and hits reach
/// it through `Damage`. Enabling it, as the pool does, brings a dead one back at full health.
class EnemyController final : public engine::Component {
public:
    /// The activation group of the zombies that wake when their level has loaded.
    static constexpr int OrdinaryId = 1;
    /// How long a body lies, whether it fell as a ragdoll or by animation.
    static constexpr float CorpseSeconds = 3.0f;

    static void Describe(engine::TypeBuilder<EnemyController>& type);

    EnemyController();

    bool IsDead = false;
    /// While set, the zombie is blind and `HitThePlayer` does nothing.
    bool IgnoreCanSeePlayer = false;

    /// `EnemyEvents::ActivateAI` wakes the zombies of one id.
    int EnemyId() const { return enemyId; }
    void SetEnemyId(int id) { enemyId = id; }
    bool IsBoss() const { return isBoss; }
    engine::Ref<engine::Transform> HeadTransform() const { return head; }
    engine::Ref<engine::Transform> XpTarget() const { return xpTarget; }

    float Health() const { return health; }
    float MaxHealth() const { return totalHealth; }
    /// Sets health and its maximum. A boss keeps those of its template.
    void SetHealth(float healthValue);
    /// Takes `damage` and changes the velocity of `rb`, if there is one, by `force`. The dead feel nothing.
    void Hit(engine::Ref<engine::RigidBody> rb, engine::Vec3 force, float damage);
    /// Counts the kill, drops the body, and wins the level if this was the boss or the last kill that it asks for.
    void Death();

    /// Heads for where the player is now.
    void Walk();
    /// Stands and swings.
    void Attack();
    void Idle();
    void Rotate();

    // For animation events.
    void HitThePlayer();
    void ResetCanSeePlayer();

    // The floating bar exists from the first hit until death, and shows for a second after each hit.
    void EnableHealthBar();
    void DisableHealthBar();
    void DestroyHealthBar();

    // Tools for setting up a figure.
    /// Gives each bone that has a rigid body and a collider a `Damage`, with the body part that its name suggests.
    void SetDamageScript();
    void RemoveDamageScript();
    /// Takes the first bone with "head" in its name and no renderer as the head.
    void FindHead();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void TakeHealthBar();
    void AnnounceDeath();
    void DropBody();

    int enemyId = OrdinaryId;
    bool useRootMotion = false; ///< The animation moves the body, and the agent only plans.
    engine::Ref<EnemyAnimatorController> animationController;
    engine::Ref<engine::Collider> collider; ///< Switched off at death.
    engine::Ref<engine::NavigationAgent> agent;
    engine::Ref<engine::SceneObject> ragdollPrefab; ///< Takes its place at death. Without one it plays "Death".
    float health = 100.0f;
    engine::Ref<engine::Transform> healthTransform; ///< What the floating bar follows.
    /// The values that `SetDamageScript` hands out.
    TarnwickFPSRuntime::CoreModules::SerializableDictionary<BodyParts, float> damageData;
    engine::Ref<engine::Transform> xpTarget;
    bool isBoss = false;
    engine::Ref<engine::Transform> head; ///< Where experience popups rise from.

    engine::Ref<FloatingHealth> healthSlider;
    float totalHealth = 0.0f;
};

} // namespace Gravelhorn::Scripts
