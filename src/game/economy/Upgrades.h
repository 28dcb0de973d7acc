#pragma once

#include "game/flow/HubListener.h"
#include "game/flow/Saved.h"

namespace engine {
class Text;
}

namespace Gravelhorn::Scripts {

// The three things that cash buys between levels. One that the cash does not cover is offered for an advertisement.
// Each `Instance` is the first of its class to be enabled.

/// Sells the next gun, for good.
class WeaponUpgradation final : public HubListener {
public:
    static constexpr Saved<int> WeaponUpgradationCost{"WeaponUpgradationCost", 10};
    static constexpr Saved<int> WeaponLevel{"WeaponLevel", 1};

    static void Describe(engine::TypeBuilder<WeaponUpgradation>& type);

    static engine::Ref<WeaponUpgradation> Instance() { return *instance; }
    /// False once the gun in hand, or the saved one, is the last.
    static bool HasNextGun();

    void UpgradeWeapon();
    /// The upgrade, free of charge.
    void UpgradeRewardedWeapon();
    /// Sends the level and the cost to the card.
    void UpdateWeaponUI();
    void EnableWeaponUI();
    void DisableWeaponUI();

private:
    void OnEnable() override;
    void OnUpdate() override;

    static inline engine::RunLong<engine::Ref<WeaponUpgradation>> instance;

    engine::Ref<engine::SceneObject> WeaponRewardedBtn; ///< Shown while the cash falls short.
};

/// Sells the reward level. It is only for show: a level's pay does not depend on it.
class RewardUpgradation final : public HubListener {
public:
    static constexpr Saved<int> RewardUpgradationCost{"RewardUpgradationCost", 20};
    static constexpr Saved<float> RewardLevel{"RewardLevel", 1.0f};

    static void Describe(engine::TypeBuilder<RewardUpgradation>& type);

    static engine::Ref<RewardUpgradation> Instance() { return *instance; }

    void UpgradeReward();
    /// The upgrade, free of charge.
    void UpgradeRewardRewarded();
    /// Sends the level and the cost to the card.
    void UpdateRewardUI();

private:
    void OnEnable() override;
    void OnUpdate() override;

    static inline engine::RunLong<engine::Ref<RewardUpgradation>> instance;

    engine::Ref<engine::SceneObject> RewardedBtn; ///< Shown while the cash falls short.
};

/// Sells a larger magazine for the gun in hand. Only the price is saved.
class AmmoUpgradation final : public engine::Component {
public:
    static constexpr Saved<int> AmmoUpgradationCost{"AmmoUpgradationCost", 20};

    static void Describe(engine::TypeBuilder<AmmoUpgradation>& type);

    static engine::Ref<AmmoUpgradation> Instance() { return *instance; }

    /// Buys room for that many more rounds. Does nothing without a gun that has a standard magazine.
    void UpgradeAmmo(int ammo);
    /// Adds the rounds asked for last, free of charge.
    void AddAmmoAmount();

private:
    void OnEnable() override;
    void OnUpdate() override;

    static inline engine::RunLong<engine::Ref<AmmoUpgradation>> instance;

    int AddingAmmo = 0;
    engine::Ref<engine::Text> CashText;           ///< The price.
    engine::Ref<engine::SceneObject> RewardedBtn; ///< Shown while the cash falls short.
};

} // namespace Gravelhorn::Scripts
