/*
 * Links code that reports something about the player, the level, its enemies or the upgrade panels
 * with code that reacts to it, so that neither side has to include the other. A raiser passes its
 * arguments straight to one event; a getter asks one query and turns a missing answer into false
 * or an empty optional. As the members are `static inline`, the whole program shares one object of
 * each, however many source files include this header. No raiser here calls another, so a caller
 * that wants several effects must raise each event itself, in the order it needs.
 */
#pragma once

#include "engine/Engine.h"
#include "game_events/ZombieData.h"

namespace Gravelhorn::Scripts {

// A forward declaration is enough because the hub only passes references to a trigger and never
// looks inside one. A source file that uses the trigger's members has to include its full
// definition itself.
class LevelTrigger;

/// The static hub for what concerns the player. It needs no instance and outlives scenes. Each event is followed by its
/// raiser. A component subscribes when it is enabled and unsubscribes when it is disabled:
///
///     PlayerEvents::OnResetCombo.Add(this, &ComboHandler::ResetMultiplier);
///
/// A query gives the last handler's answer; without a handler, false or nothing.
class PlayerEvents final : public engine::Component {
public:
    // The level's chain of stop points.
    static inline engine::StaticEvent<> OnLevelHandlerInit;
    static void InitLevelHandler() { OnLevelHandlerInit.Raise(); }
    static inline engine::StaticQuery<engine::Vec3> OnGetPlayerInitialPosition;
    // An empty result means that no handler answered, which differs from a position at the origin.
    // Check it before use, or a missing level handler would be taken for a real place.
    static std::optional<engine::Vec3> GetPlayerInitialPosition() { return OnGetPlayerInitialPosition.Ask(); }
    // The answer is itself optional, so `Ask` yields two layers: the outer one is empty without a
    // handler, the inner one when the handler has no destination to give.
    static inline engine::StaticQuery<std::optional<engine::Vec3>> OnGetDestinationPosition;
    static std::optional<engine::Vec3> GetDestinationPosition() {
        // Flattens both layers into one. A handler that answers (0, 0, 5) gives that position; a
        // handler that answers `nullopt` and the lack of a handler both give `nullopt`, so callers
        // cannot tell these two apart.
        return OnGetDestinationPosition.Ask().value_or(std::nullopt);
    }
    static inline engine::StaticQuery<bool> OnHasNextLevelTrigger;
    // False has two meanings here: a handler said that there is no next trigger, or nobody
    // answered. Asking before the handler has subscribed therefore looks like the end of the
    // chain.
    static bool HasNextLevelTrigger() { return OnHasNextLevelTrigger.Ask().value_or(false); }
    static inline engine::StaticQuery<int> OnGetRemainingEnemies;
    // Compare the value, not just its presence: with 0 enemies left the optional is filled and
    // tests as true, while without a handler it is empty. `GetRemainingEnemies() == 0` holds only
    // in the first case.
    static std::optional<int> GetRemainingEnemies() { return OnGetRemainingEnemies.Ask(); }
    static inline engine::StaticEvent<> OnRemoveEnemy;
    // Carries neither an enemy nor a number, so a handler can only count calls. Raise it once for
    // each enemy; a second call for the same one cannot be recognised from the event.
    static void RemoveEnemy() { OnRemoveEnemy.Raise(); }
    static inline engine::StaticEvent<> OnSetNextLevelTrigger;
    static void SetNextLevelTrigger() { OnSetNextLevelTrigger.Raise(); }
    static inline engine::StaticEvent<engine::Ref<LevelTrigger>> OnSetCurrentLevelTrigger;
    static void SetCurrentLevelTrigger(engine::Ref<LevelTrigger> lt) { OnSetCurrentLevelTrigger.Raise(lt); }
    static inline engine::StaticEvent<> OnStopAgent;
    static void StopAgent() { OnStopAgent.Raise(); }

    // The player's state. Every health component raises `UpdateHealth`, not only the player's.
    static inline engine::StaticQuery<bool> OnIsDead;
    // Without a handler the player counts as alive, so code that runs before the player has
    // subscribed, or after it has unsubscribed, gets false.
    static bool IsDead() { return OnIsDead.Ask().value_or(false); }
    static inline engine::StaticEvent<> OnResetPlayer;
    static void ResetPlayer() { OnResetPlayer.Raise(); }
    static inline engine::StaticEvent<float, float> OnUpdateHealth;
    // Both arguments are floats, so swapping them compiles unnoticed; the current value goes
    // first, as in (30, 100). Nothing in them says whose health changed, so a handler meant for
    // one character needs another way to tell.
    static void UpdateHealth(float currentHealth, float totalHealth) {
        OnUpdateHealth.Raise(currentHealth, totalHealth);
    }
    static inline engine::StaticEvent<> OnEnableTorch;
    static void EnableTorch() { OnEnableTorch.Raise(); }
    static inline engine::StaticEvent<> OnDisableTorch;
    static void DisableTorch() { OnDisableTorch.Raise(); }
    static inline engine::StaticEvent<> OnHit;
    static void Hit() { OnHit.Raise(); }
    static inline engine::StaticEvent<> OnShowBloodEffect;
    static void ShowBloodEffect() { OnShowBloodEffect.Raise(); }

    // Walking, firing and sideways steering.
    static inline engine::StaticEvent<> OnStartMove;
    // Starting and stopping are separate events, and the hub has no query for which came last. A
    // component that subscribes in between must learn the current state elsewhere.
    static void StartMovement() { OnStartMove.Raise(); }
    static inline engine::StaticEvent<> OnStopMove;
    static void StopMovement() { OnStopMove.Raise(); }
    static inline engine::StaticEvent<> OnActivateAutoFire;
    static void ActivateAutoFire() { OnActivateAutoFire.Raise(); }
    static inline engine::StaticEvent<> OnDeactivateAutoFire;
    static void DeactivateAutoFire() { OnDeactivateAutoFire.Raise(); }
    static inline engine::StaticEvent<> OnEnableMoveX;
    static void EnableMoveX() { OnEnableMoveX.Raise(); }
    static inline engine::StaticEvent<> OnDisableMoveX;
    static void DisableMoveX() { OnDisableMoveX.Raise(); }

    // Experience and the weapon.
    static inline engine::StaticEvent<> OnUpgradeWeapon;
    static void UpgradeWeapon() { OnUpgradeWeapon.Raise(); }
    static inline engine::StaticEvent<> OnUpdateXp;
    static void UpdateXp() { OnUpdateXp.Raise(); }
    static inline engine::StaticEvent<> OnPlayNewWeaponEffect;
    static void PlayNewWeaponEffect() { OnPlayNewWeaponEffect.Raise(); }

    // Enemies and spawning.
    static inline engine::StaticEvent<> OnEnemyDeath;
    // Reports the death and nothing more. It raises neither `OnRemoveEnemy` nor
    // `OnRemoveFromSpawner`, so the count and the spawner's bookkeeping need their own calls.
    static void EnemyIsDead() { OnEnemyDeath.Raise(); }
    static inline engine::StaticEvent<> OnPlayTextEffect;
    static void PlayTextEffect() { OnPlayTextEffect.Raise(); }
    // Only the id travels, not a reference to the object, so a handler has to find its entry by
    // comparing ids.
    static inline engine::StaticEvent<engine::ObjectId> OnRemoveFromSpawner;
    static void RemoveFromSpawner(engine::ObjectId instancedId) { OnRemoveFromSpawner.Raise(instancedId); }
    static inline engine::StaticEvent<> OnDestroySpawners;
    static void DestroySpawners() { OnDestroySpawners.Raise(); }
    // The list goes by reference and stays the caller's. A handler that needs it later must copy
    // the vector, since the caller may pass a temporary that is gone once its statement ends.
    static inline engine::StaticEvent<const std::vector<ZombieData>&> OnSetZombiePrefabs;
    static void SetZombiePrefabs(const std::vector<ZombieData>& data) { OnSetZombiePrefabs.Raise(data); }
    static inline engine::StaticEvent<> OnResetCombo;
    static void ResetCombo() { OnResetCombo.Raise(); }

    // Turning the view to the boss, and circling it.
    static inline engine::StaticEvent<> OnLookBoss;
    // No target is passed, so the handler has to know the boss already. Looking and circling are
    // independent pairs: `StopRotation` does not raise `OnDisableLookBoss`, and ending both takes
    // both calls.
    static void LookTowardsBoss() { OnLookBoss.Raise(); }
    static inline engine::StaticEvent<> OnDisableLookBoss;
    static void DisableLookTowardsBoss() { OnDisableLookBoss.Raise(); }
    static inline engine::StaticEvent<> OnStartRotation;
    static void StartRotation() { OnStartRotation.Raise(); }
    static inline engine::StaticEvent<> OnStopRotation;
    static void StopRotation() { OnStopRotation.Raise(); }

    // The level's walls.
    static inline engine::StaticEvent<> OnEnableWalls;
    static void EnableWalls() { OnEnableWalls.Raise(); }
    static inline engine::StaticEvent<> OnDisableWalls;
    static void DisableWalls() { OnDisableWalls.Raise(); }

    // The kill combo's display.
    static inline engine::StaticEvent<const std::string&> OnUpdateComboText;
    // The text arrives finished, so its format is the raiser's business. A handler that keeps it
    // should store a copy, not the reference.
    static void UpdateComboText(const std::string& val) { OnUpdateComboText.Raise(val); }
    static inline engine::StaticEvent<float, float> OnUpdateComboTime;
    // Remaining time comes first and the total second; with (1.5, 3) half of the time is left. A
    // handler that divides them must allow for a total of 0.
    static void UpdateComboTime(float remaining, float total) { OnUpdateComboTime.Raise(remaining, total); }
    static inline engine::StaticEvent<> OnEnableCombo;
    static void EnableCombo() { OnEnableCombo.Raise(); }
    static inline engine::StaticEvent<> OnDisableCombo;
    static void DisableCombo() { OnDisableCombo.Raise(); }

    // The upgrade panels.
    static inline engine::StaticEvent<const std::string&> OnSetWeaponLevelText;
    // The panel texts below follow one pattern: the raiser formats the level or the cost, and the
    // handler receives a string with no number to compute with.
    static void SetWeaponLevelText(const std::string& val) { OnSetWeaponLevelText.Raise(val); }
    static inline engine::StaticEvent<const std::string&> OnSetWeaponUpgradeCostText;
    static void SetWeaponUpgradeCostText(const std::string& val) { OnSetWeaponUpgradeCostText.Raise(val); }
    static inline engine::StaticEvent<> OnEnableWeaponUpgradeInteration;
    static void EnableWeaponUpgradeInteraction() { OnEnableWeaponUpgradeInteration.Raise(); }
    static inline engine::StaticEvent<> OnDisableWeaponUpgradeInteraction;
    static void DisableWeaponUpgradeInteraction() { OnDisableWeaponUpgradeInteraction.Raise(); }
    static inline engine::StaticEvent<const std::string&> OnSetRewardLevelText;
    static void SetRewardLevelText(const std::string& val) { OnSetRewardLevelText.Raise(val); }
    static inline engine::StaticEvent<const std::string&> OnSetRewardUpgradeCostText;
    static void SetRewardUpgradeCostText(const std::string& val) { OnSetRewardUpgradeCostText.Raise(val); }
    static inline engine::StaticEvent<> OnEnableRewardUpgradeInteration;
    static void EnableRewardUpgradeInteraction() { OnEnableRewardUpgradeInteration.Raise(); }
    static inline engine::StaticEvent<> OnDisableRewardUpgradeInteraction;
    static void DisableRewardUpgradeInteraction() { OnDisableRewardUpgradeInteraction.Raise(); }
    static inline engine::StaticEvent<> OnUpgradeSavedWeapon;
    static void UpgradeSavedWeapon() { OnUpgradeSavedWeapon.Raise(); }
    // Separate from `OnUpgradeSavedWeapon`, and handlers of one do not hear the other. A change
    // that is to apply to both kinds of upgrade must be subscribed to both events; the two reward
    // multiplier events are split the same way.
    static inline engine::StaticEvent<> OnUpgradeSavedRewardedWeapon;
    static void UpgradeSavedRewardedWeapon() { OnUpgradeSavedRewardedWeapon.Raise(); }
    static inline engine::StaticEvent<> OnUpgradeRewardMultiplier;
    static void UpgradeRewardMultiplier() { OnUpgradeRewardMultiplier.Raise(); }
    static inline engine::StaticEvent<> OnUpgradeRewardMultiplierRewarded;
    static void UpgradeRewardMultiplierRewarded() { OnUpgradeRewardMultiplierRewarded.Raise(); }
    // Carries no values, so a handler must fetch the current ones itself. Raise it after the data
    // has changed, or the display will be refreshed with the old state.
    static inline engine::StaticEvent<> OnUpdateWeaponUI;
    static void UpdateWeaponUI() { OnUpdateWeaponUI.Raise(); }
    static inline engine::StaticEvent<> OnUpdateRewardUI;
    static void UpdateRewardUI() { OnUpdateRewardUI.Raise(); }
    static inline engine::StaticEvent<> OnPlayDollarFx;
    static void PlayDollarFx() { OnPlayDollarFx.Raise(); }

    // Hands, the player's agent and the camera. The game neither raises nor handles these.
    static inline engine::StaticEvent<int> OnEnableHand;
    static void EnableHand(int id) { OnEnableHand.Raise(id); }
    static inline engine::StaticEvent<int> OnDisableHand;
    static void DisableHand(int id) { OnDisableHand.Raise(id); }
    static inline engine::StaticEvent<int> OnHandHit;
    static void HandHit(int id) { OnHandHit.Raise(id); }
    static inline engine::StaticEvent<int, engine::Ref<engine::Transform>> OnIkHandHit;
    // The second argument picks the event: `HandHit(2)` raises only `OnHandHit`, while `HandHit(2,
    // target)` raises only `OnIkHandHit`. A handler that wants both kinds of hit has to subscribe
    // twice.
    static void HandHit(int id, engine::Ref<engine::Transform> target) { OnIkHandHit.Raise(id, target); }
    static inline engine::StaticEvent<int, engine::Ref<engine::Transform>> OnSetHandIk;
    static void SetHandIk(int id, engine::Ref<engine::Transform> target) { OnSetHandIk.Raise(id, target); }
    static inline engine::StaticEvent<int> OnResetHand;
    static void ResetHand(int id) { OnResetHand.Raise(id); }
    static inline engine::StaticEvent<> OnEnableRandomHand;
    static void EnableRandomHand() { OnEnableRandomHand.Raise(); }
    static inline engine::StaticQuery<int> OnGetActiveHandCount;
    // As with the enemy count, a filled optional holding 0 means that no hand is active, and an
    // empty one that nobody answered.
    static std::optional<int> GetActiveHandCount() { return OnGetActiveHandCount.Ask(); }
    static inline engine::StaticEvent<engine::Vec3> OnAgentMove;
    static void MoveAgent(engine::Vec3 pos) { OnAgentMove.Raise(pos); }
    static inline engine::StaticEvent<engine::Vec3> OnMoveAgentImmediately;
    static void MoveAgentImmediately(engine::Vec3 pos) { OnMoveAgentImmediately.Raise(pos); }
    static inline engine::StaticEvent<> OnEnableAgent;
    static void EnableAgent() { OnEnableAgent.Raise(); }
    static inline engine::StaticEvent<> OnDisableAgent;
    static void DisableAgent() { OnDisableAgent.Raise(); }
    static inline engine::StaticEvent<> OnEnableGravity;
    static void EnableGravity() { OnEnableGravity.Raise(); }
    static inline engine::StaticEvent<> OnDisableGravity;
    static void DisableGravity() { OnDisableGravity.Raise(); }
    static inline engine::StaticEvent<> OnCameraShake;
    static void CameraShake() { OnCameraShake.Raise(); }
};

} // namespace Gravelhorn::Scripts
