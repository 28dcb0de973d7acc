/*
 * Sells guns, reward levels and magazine room for the saved cash. Each purchase goes through
 * PayOrOfferAd, which either takes the price or turns to an advertisement; only after payment does
 * the caller run the free upgrade, which the advertisement route shares. The gun and reward
 * sellers are driven by player events and answer with events that fill their cards. The ammunition
 * seller has no events and works directly on the magazine it finds. Prices and levels are saved
 * values, so they must be changed before the interface is refreshed from them.
 */
#include "game/economy/Upgrades.h"

#include "engine/ui/Text.h"
#include "game/advertisements/AdmobManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/Utilities.h"
#include "weapons/reloading/WeaponStandardReloadSystem.h"

namespace Gravelhorn::Scripts {

using namespace engine;
using RewardType = AdmobManager::RewardType;
using TarnwickFPSRuntime::WeaponModules::WeaponStandardReloadSystem;

namespace {

// Added to the price at each purchase, so prices grow evenly: guns cost 10, 60, 110, and reward
// levels 20, 70, 120.
constexpr int WeaponCostStep = 50;
constexpr int RewardCostStep = 50;
constexpr int AmmoCostStep = 20;
constexpr float WeaponSwapTime = 0.5f; ///< Seconds for which the weapon's interface is hidden.

bool CanAfford(int cost) {
    return GameManager::StorageCash >= cost;
}

/// Takes the cash and answers true, or else offers an advertisement that pays `reward`.
bool PayOrOfferAd(int cost, RewardType reward) {
    // On a refusal the cash stays untouched and the caller must stop, or the upgrade would be
    // given at once as well as offered for the advertisement. Cash equal to the cost is enough.
    if (!CanAfford(cost)) {
        AdmobManager::OfferReward(reward);
        return false;
    }
    GameManager::StorageCash -= cost;
    return true;
}

// The dearer step applies only near the last gun and no later than level 5. With a MaxGunIndex of
// 5, levels 4 and 5 give 30000, while levels 3 and 6 give 20000.
int XpCostAfterPurchase() {
    const int level = GameManager::CurrentLevel;
    return level <= 5 && level > GameManager::GManager()->MaxGunIndex - 2 ? 30000 : 20000;
}

} // namespace

void WeaponUpgradation::Describe(TypeBuilder<WeaponUpgradation>& type) {
    type.Field("WeaponRewardedBtn", &WeaponUpgradation::WeaponRewardedBtn)
        .Method("UpgradeWeapon", &WeaponUpgradation::UpgradeWeapon)
        .Method("UpdateWeaponUI", &WeaponUpgradation::UpdateWeaponUI)
        .Method("EnableWeaponUI", &WeaponUpgradation::EnableWeaponUI)
        .Method("DisableWeaponUI", &WeaponUpgradation::DisableWeaponUI);
}

// Both indices are checked because a purchase advances only the saved one here. If the last index
// is 5, a saved 5 ends the sale even while gun 4 is still in hand. Needs a live game manager.
bool WeaponUpgradation::HasNextGun() {
    const GameManager& game = *GameManager::GManager();
    return game.CurrentGunIndex < game.MaxGunIndex && GameManager::SavedCurrentGunIndex < game.MaxGunIndex;
}

void WeaponUpgradation::OnEnable() {
    if (!Instance()) {
        instance = this;
    }
    Listen(PlayerEvents::OnUpdateWeaponUI, &WeaponUpgradation::UpdateWeaponUI);
    Listen(PlayerEvents::OnUpgradeSavedWeapon, &WeaponUpgradation::UpgradeWeapon);
    Listen(PlayerEvents::OnUpgradeSavedRewardedWeapon, &WeaponUpgradation::UpgradeRewardedWeapon);
}

// Checked every frame, so the offer follows the cash wherever it is changed.
void WeaponUpgradation::OnUpdate() {
    Utilities::Show(WeaponRewardedBtn, HasNextGun() && !CanAfford(WeaponUpgradationCost));
}

void WeaponUpgradation::UpgradeWeapon() {
    // HasNextGun must be asked first: PayOrOfferAd takes the cash as it answers.
    if (HasNextGun() && PayOrOfferAd(WeaponUpgradationCost, RewardType::WeaponUpgradation)) {
        UpgradeRewardedWeapon();
    }
}

void WeaponUpgradation::UpgradeRewardedWeapon() {
    // Repeated here because the event raised after an advertisement arrives without passing
    // through UpgradeWeapon. It keeps the saved index from passing the last gun.
    if (!HasNextGun()) {
        return;
    }
    WeaponUpgradationCost += WeaponCostStep;
    GameManager::UpgradeXpCost.Set(XpCostAfterPurchase());
    WeaponLevel += 1;
    GameManager::SavedCurrentGunIndex += 1;

    // Has to follow the changes above, as it judges the next purchase. From 100 in cash and a
    // price of 10, 90 is left against 60 and the button stays on; one more leaves 30 against 110
    // and it goes off.
    UpdateWeaponUI();
    GameManager::Hub().UpdateStorageCoinsText();
    PlayerEvents::UpgradeWeapon();
    PlayerEvents::UpdateXp();
    DisableWeaponUI();
    // Called by the name that Describe registers, to undo the hiding above.
    CallLater("EnableWeaponUI", WeaponSwapTime);
}

void WeaponUpgradation::UpdateWeaponUI() {
    PlayerEvents::SetWeaponLevelText(fmt::format("Level-{}", WeaponLevel.Get()));
    // At the last gun the price of the next is no price at all; the word is the experience bar's.
    PlayerEvents::SetWeaponUpgradeCostText(HasNextGun() ? GameManager::ConvertNumber(WeaponUpgradationCost) : "Max");
    if (HasNextGun() && CanAfford(WeaponUpgradationCost)) {
        PlayerEvents::EnableWeaponUpgradeInteraction();
    } else {
        PlayerEvents::DisableWeaponUpgradeInteraction();
    }
}

void WeaponUpgradation::EnableWeaponUI() {
    GameManager::Hub().EnableWeaponUI();
}

void WeaponUpgradation::DisableWeaponUI() {
    GameManager::Hub().DisableWeaponUI();
}

void RewardUpgradation::Describe(TypeBuilder<RewardUpgradation>& type) {
    type.Field("RewardedBtn", &RewardUpgradation::RewardedBtn)
        .Method("UpgradeReward", &RewardUpgradation::UpgradeReward)
        .Method("UpdateRewardUI", &RewardUpgradation::UpdateRewardUI);
}

void RewardUpgradation::OnEnable() {
    if (!Instance()) {
        instance = this;
    }
    Listen(PlayerEvents::OnUpdateRewardUI, &RewardUpgradation::UpdateRewardUI);
    Listen(PlayerEvents::OnUpgradeRewardMultiplier, &RewardUpgradation::UpgradeReward);
    Listen(PlayerEvents::OnUpgradeRewardMultiplierRewarded, &RewardUpgradation::UpgradeRewardRewarded);
}

void RewardUpgradation::OnUpdate() {
    Utilities::Show(RewardedBtn, !CanAfford(RewardUpgradationCost));
}

void RewardUpgradation::UpgradeReward() {
    if (PayOrOfferAd(RewardUpgradationCost, RewardType::RewardedUpgradation)) {
        UpgradeRewardRewarded();
    }
}

// Shared by the paid and the free route. The first upgrade turns level 1.0 into (10 + 1) / 10 =
// 1.1 and the price from 20 into 70.
void RewardUpgradation::UpgradeRewardRewarded() {
    RewardUpgradationCost += RewardCostStep;
    // Counted in whole tenths, so that rounding errors do not add up.
    RewardLevel.Set((Round(RewardLevel * 10.0f) + 1.0f) / 10.0f);
    UpdateRewardUI();
    GameManager::Hub().UpdateStorageCoinsText();
}

void RewardUpgradation::UpdateRewardUI() {
    // The format gives up to seven significant digits and drops trailing zeros, so 1.0 reads "x1"
    // and 1.1 reads "x1.1" without the float's rounding error.
    PlayerEvents::SetRewardLevelText(fmt::format("x{:.7g}", RewardLevel.Get()));
    PlayerEvents::SetRewardUpgradeCostText(GameManager::ConvertNumber(RewardUpgradationCost));
    if (CanAfford(RewardUpgradationCost)) {
        PlayerEvents::EnableRewardUpgradeInteraction();
    } else {
        PlayerEvents::DisableRewardUpgradeInteraction();
    }
}

void AmmoUpgradation::Describe(TypeBuilder<AmmoUpgradation>& type) {
    type.Field("AddingAmmo", &AmmoUpgradation::AddingAmmo)
        .Field("CashText", &AmmoUpgradation::CashText)
        .Field("RewardedBtn", &AmmoUpgradation::RewardedBtn)
        .Method("UpgradeAmmo", &AmmoUpgradation::UpgradeAmmo)
        .Method("AddAmmoAmount", &AmmoUpgradation::AddAmmoAmount);
}

void AmmoUpgradation::OnEnable() {
    if (!Instance()) {
        instance = this;
    }
}

void AmmoUpgradation::OnUpdate() {
    const bool affordable = CanAfford(AmmoUpgradationCost);
    Utilities::Show(RewardedBtn, !affordable);
    // A price of 20 reads "20K". While the cash falls short, the text stays as it was.
    if (affordable && CashText) {
        CashText->SetText(fmt::format("{}K", AmmoUpgradationCost.Get()));
    }
}

void AmmoUpgradation::UpgradeAmmo(int ammo) {
    // Stored before the payment is tried, because after a refusal AddAmmoAmount may run later and
    // has only this field to go by.
    AddingAmmo = ammo;
    // The magazine is looked for first, so that no cash is taken when there is nothing to enlarge.
    if (FindComponent<WeaponStandardReloadSystem>() && PayOrOfferAd(AmmoUpgradationCost, RewardType::Ammo)) {
        // Only a cash purchase raises the price, by contrast with the other two upgrades:
        // AddAmmoAmount alone leaves it as it is.
        AmmoUpgradationCost += AmmoCostStep;
        AddAmmoAmount();
        GameManager::Hub().UpdateStorageCoinsText();
    }
}

void AmmoUpgradation::AddAmmoAmount() {
    // Looked up afresh, since the gun may have changed since the request. Room and rounds grow
    // alike: with 10 to add, 12 of 30 becomes 22 of 40.
    if (const auto magazine = FindComponent<WeaponStandardReloadSystem>()) {
        magazine->SetMaxAmmoCount(magazine->GetMaxAmmoCount() + AddingAmmo);
        magazine->SetAmmoCount(magazine->GetAmmoCount() + AddingAmmo);
    }
}

} // namespace Gravelhorn::Scripts
