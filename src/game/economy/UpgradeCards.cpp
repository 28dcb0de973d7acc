/*
 * Draws the two upgrade cards and the buttons that win the same upgrades for an advertisement. A
 * card works out no price of its own: once enabled it subscribes to its set of player events and
 * asks for an update, which WeaponUpgradation or RewardUpgradation answers with level, cost and
 * affordability. A press travels back as an event, and the seller takes the cash. The
 * advertisement buttons read the card on their own object, and their after-ad functions raise the
 * events that grant the upgrade without payment.
 */
#include "game/economy/UpgradeCards.h"

#include "engine/rendering/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/advertisements/AdmobManager.h"
#include "game/economy/Upgrades.h"
#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void UpgradationUIBase::Describe(TypeBuilder<UpgradationUIBase>& type) {
    type.Field("levelText", &UpgradationUIBase::levelText)
        .Field("upgradeCostText", &UpgradationUIBase::upgradeCostText)
        .Field("buyButton", &UpgradationUIBase::buyButton)
        .Field("bgImg", &UpgradationUIBase::bgImg)
        .Field("buttonImg", &UpgradationUIBase::buttonImg)
        .Field("interactableButton", &UpgradationUIBase::interactableButton)
        .Field("nonInteractableButton", &UpgradationUIBase::nonInteractableButton)
        .Field("interactableBg", &UpgradationUIBase::interactableBg)
        .Field("nonInteractableBg", &UpgradationUIBase::nonInteractableBg)
        .Field("RewardedBtn", &UpgradationUIBase::RewardedBtn);
}

void UpgradationUIBase::SetLevelText(const std::string& text) {
    levelText->SetText(text);
}

void UpgradationUIBase::SetUpgradeCostText(const std::string& text) {
    upgradeCostText->SetText(text);
}

void UpgradationUIBase::SetAffordable(bool affordable) {
    buyButton->SetInteractable(affordable);
    if (bgImg) {
        bgImg->SetPicture(affordable ? interactableBg : nonInteractableBg);
    }
    if (buttonImg) {
        buttonImg->SetPicture(affordable ? interactableButton : nonInteractableButton);
    }

    const bool onSale = GameManager::IsPastIntro();
    if (affordable || onSale) {
        for (const Ref<SceneObject>& offer : RewardedBtn) {
            // `affordable` is also false at the last gun, however much cash there is, so HasMore
            // has to keep the advertisement from being offered for nothing.
            offer->SetActive(!affordable && HasMore());
        }
    }
    // This switches off the whole card, not just the button. Nothing here switches it on again.
    if (!onSale) {
        buyButton->GetTransform().Parent()->GetObject().SetActive(false);
    }
}

void WeaponUpgradationUI::Describe(TypeBuilder<WeaponUpgradationUI>& type) {
    type.Base<UpgradationUIBase>().Method("UpgradeButton", &WeaponUpgradationUI::UpgradeButton);
}

void WeaponUpgradationUI::OnEnable() {
    Listen(PlayerEvents::OnSetWeaponLevelText, &UpgradationUIBase::SetLevelText);
    Listen(PlayerEvents::OnSetWeaponUpgradeCostText, &UpgradationUIBase::SetUpgradeCostText);
    Listen(PlayerEvents::OnEnableWeaponUpgradeInteration, &UpgradationUIBase::EnableInteraction);
    Listen(PlayerEvents::OnDisableWeaponUpgradeInteraction, &UpgradationUIBase::DisableInteraction);
    // The request comes after the Listen calls because its answer arrives through those same
    // events.
    PlayerEvents::UpdateWeaponUI();
}

bool WeaponUpgradationUI::HasMore() const {
    return WeaponUpgradation::HasNextGun();
}

void WeaponUpgradationUI::UpgradeButton() {
    PlayerEvents::UpgradeSavedWeapon();
    // Both cards draw on the same cash, so a purchase here can put the other out of reach. With 25
    // in cash, a gun at 10 leaves 15, and a reward level at 20 must now be greyed.
    PlayerEvents::UpdateRewardUI();
    GameManager::Level5Tutorial.Set(1);
}

void RewardUpgradationUI::Describe(TypeBuilder<RewardUpgradationUI>& type) {
    type.Base<UpgradationUIBase>().Method("UpgradeButton", &RewardUpgradationUI::UpgradeButton);
}

void RewardUpgradationUI::OnEnable() {
    Listen(PlayerEvents::OnSetRewardLevelText, &UpgradationUIBase::SetLevelText);
    Listen(PlayerEvents::OnSetRewardUpgradeCostText, &UpgradationUIBase::SetUpgradeCostText);
    Listen(PlayerEvents::OnEnableRewardUpgradeInteration, &UpgradationUIBase::EnableInteraction);
    Listen(PlayerEvents::OnDisableRewardUpgradeInteraction, &UpgradationUIBase::DisableInteraction);
    PlayerEvents::UpdateRewardUI();
}

// RewardUpgradation::UpgradeReward refreshes the card only when the purchase succeeds; the second
// event covers a refusal too.
void RewardUpgradationUI::UpgradeButton() {
    PlayerEvents::UpgradeRewardMultiplier();
    PlayerEvents::UpdateRewardUI();
}

void RewardedCardButton::Describe(TypeBuilder<RewardedCardButton>& type) {
    type.Field("rewardedLevelText", &RewardedCardButton::rewardedLevelText).Field("bgImg", &RewardedCardButton::bgImg);
}

// Copying the card every frame spares this button any subscription of its own. `card` must have
// been set by the subclass's OnCreate before this runs with a text or image assigned.
void RewardedCardButton::OnUpdate() {
    if (rewardedLevelText) {
        rewardedLevelText->SetText(card->levelText->GetText());
    }
    if (bgImg) {
        bgImg->SetPicture(card->interactableBg);
    }
}

void RewardedWeaponButton::Describe(TypeBuilder<RewardedWeaponButton>& type) {
    type.Base<RewardedCardButton>()
        .Field("WeaponRewardedButton", &RewardedWeaponButton::button)
        .Method("UpgradeRewardedWeapon", &RewardedWeaponButton::UpgradeRewardedWeapon);
}

void RewardedWeaponButton::OnCreate() {
    instance = this;
    // Held as the base type, so that the shared OnUpdate serves either kind of card.
    card = GetComponent<WeaponUpgradationUI>();
}

// No gun is granted here and no cash is taken; this only asks for the advertisement.
void RewardedWeaponButton::UpgradeRewardedWeapon() {
    if (WeaponUpgradation::HasNextGun()) {
        AdmobManager::OfferReward(AdmobManager::RewardType::UpgradeWeaponAfterAd);
    }
}

// Being static, this needs no living button. The event leads to
// WeaponUpgradation::UpgradeRewardedWeapon, which checks again that a gun is left.
void RewardedWeaponButton::UpgradeWeaponAfterAd() {
    PlayerEvents::UpgradeSavedRewardedWeapon();
    PlayerEvents::UpdateRewardUI();
    GameManager::Level5Tutorial.Set(1);
}

void RewardedUpgradationButton::Describe(TypeBuilder<RewardedUpgradationButton>& type) {
    type.Base<RewardedCardButton>()
        .Field("UpgradationRewardedButton", &RewardedUpgradationButton::button)
        .Method("UpgradeRewardedUpgradation", &RewardedUpgradationButton::UpgradeRewardedUpgradation);
}

void RewardedUpgradationButton::OnCreate() {
    instance = this;
    card = GetComponent<RewardUpgradationUI>();
}

// Needs no check like the weapon button's, since the reward level has no upper limit.
void RewardedUpgradationButton::UpgradeRewardedUpgradation() {
    AdmobManager::OfferReward(AdmobManager::RewardType::RewardedUpgradation);
}

// The event ends in UpgradeRewardRewarded, which raises level and price but leaves the cash alone.
void RewardedUpgradationButton::UpgradationAfterAd() {
    PlayerEvents::UpgradeRewardMultiplierRewarded();
    PlayerEvents::UpdateWeaponUI();
}

} // namespace Gravelhorn::Scripts
