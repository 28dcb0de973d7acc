#pragma once

#include "game/flow/HubListener.h"

namespace engine {
class Button;
class Image;
class Text;
class Texture;
} // namespace engine

namespace Gravelhorn::Scripts {

/// An upgrade's card in the main menu: its level, its price and its buy button. The card is the button's parent, and
/// hides itself during the first four levels.
class UpgradationUIBase : public HubListener {
public:
    static void Describe(engine::TypeBuilder<UpgradationUIBase>& type);

    virtual void SetLevelText(const std::string& text);
    virtual void SetUpgradeCostText(const std::string& text);
    /// The look of an upgrade that the cash covers.
    virtual void EnableInteraction() { SetAffordable(true); }
    virtual void DisableInteraction() { SetAffordable(false); }

protected:
    /// False when there is no further upgrade, which then is offered neither for cash nor for an advertisement.
    virtual bool HasMore() const { return true; }

private:
    friend class RewardedCardButton;

    void SetAffordable(bool affordable);

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> upgradeCostText;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Image> bgImg;     ///< Optional; shows one of the two backgrounds.
    engine::Ref<engine::Image> buttonImg; ///< Optional; shows one of the two button pictures.
    engine::Ref<engine::Texture> interactableButton;
    engine::Ref<engine::Texture> nonInteractableButton;
    engine::Ref<engine::Texture> interactableBg;
    engine::Ref<engine::Texture> nonInteractableBg;
    std::vector<engine::Ref<engine::SceneObject>> RewardedBtn; ///< Shown while the cash falls short.
};

class WeaponUpgradationUI final : public UpgradationUIBase {
public:
    static void Describe(engine::TypeBuilder<WeaponUpgradationUI>& type);

    /// Buys the gun, which also ends the tutorial of level 5.
    void UpgradeButton();

protected:
    bool HasMore() const override;

private:
    void OnEnable() override;
};

class RewardUpgradationUI final : public UpgradationUIBase {
public:
    static void Describe(engine::TypeBuilder<RewardUpgradationUI>& type);

    void UpgradeButton();

private:
    void OnEnable() override;
};

/// Base of the buttons that offer a card's upgrade for an advertisement. One sits on the same object as its card's
/// component, and shows that card's level and its affordable background.
class RewardedCardButton : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RewardedCardButton>& type);

protected:
    void OnUpdate() override;

    engine::Ref<UpgradationUIBase> card;
    engine::Ref<engine::SceneObject> button; ///< For the scene's own use.

private:
    engine::Ref<engine::Text> rewardedLevelText;
    engine::Ref<engine::Image> bgImg;
};

class RewardedWeaponButton final : public RewardedCardButton {
public:
    static void Describe(engine::TypeBuilder<RewardedWeaponButton>& type);

    /// The last one created.
    static engine::Ref<RewardedWeaponButton> Instance() { return *instance; }

    /// Shows the advertisement, unless there is no gun left to win.
    void UpgradeRewardedWeapon();
    static void UpgradeWeaponAfterAd();

private:
    void OnCreate() override;

    static inline engine::RunLong<engine::Ref<RewardedWeaponButton>> instance;
};

class RewardedUpgradationButton final : public RewardedCardButton {
public:
    static void Describe(engine::TypeBuilder<RewardedUpgradationButton>& type);

    /// The last one created.
    static engine::Ref<RewardedUpgradationButton> Instance() { return *instance; }

    /// Shows the advertisement.
    void UpgradeRewardedUpgradation();
    static void UpgradationAfterAd();

private:
    void OnCreate() override;

    static inline engine::RunLong<engine::Ref<RewardedUpgradationButton>> instance;
};

} // namespace Gravelhorn::Scripts
