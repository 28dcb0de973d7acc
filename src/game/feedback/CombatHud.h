#pragma once

#include "game/flow/HubListener.h"

// The parts of the screen that show how the fight is going.

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Gravelhorn::Scripts {

/// Shows the kill combo's multiplier and the time that it has left. It must not sit under `holderObject`.
class ComboHolder final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<ComboHolder>& type);

    void UpdateText(const std::string& value);
    void UpdateFillImage(float currentVal, float totalVal);
    void EnableUI() { holderObject->SetActive(true); }
    void DisableUI() { holderObject->SetActive(false); }

private:
    void OnEnable() override;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::SceneObject> holderObject; ///< Shown while a combo runs.
};

/// Shows the level's kills.
class KillCounter final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<KillCounter>& type);

    /// Reads the game manager's count, which the label shows from its next update.
    void UpdateText();
    void ResetKilledCounter();

private:
    void OnEnable() override;
    void OnStart() override { UpdateText(); }
    void OnUpdate() override;

    engine::Ref<engine::Text> killText;
    int _currentKill = 0; ///< On the label.
    int _updateKill = 0;
};

/// The player's health bar.
class PlayerHealth final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<PlayerHealth>& type);

    void UpdateHealth(float currentHealth, float totalHealth);

private:
    void OnEnable() override;

    engine::Ref<engine::Image> fill;
};

/// Flashes the screen red when the player is struck, then lets the flash fade.
class BloodEffect final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<BloodEffect>& type);

    void ShowBlood() { SetAlpha(1.0f); }

private:
    void OnEnable() override;
    void OnUpdate() override;

    void SetAlpha(float alpha);

    engine::Ref<engine::Image> img; ///< Without one there is no flash.
    float recoverySpeed = 8.0f;     ///< How fast the flash fades, per second.
};

} // namespace Gravelhorn::Scripts
