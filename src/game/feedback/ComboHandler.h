#pragma once

#include "game/flow/HubListener.h"

namespace Gravelhorn::Scripts {

/// The kill combo, which multiplies the experience that hits pay. Two quick kills start it and each further one raises
/// it; a lull or a blow on the player ends it.
class ComboHandler final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<ComboHandler>& type);

    /// 1 outside a combo.
    int XPMultiplier() const { return _xpMultiplier; }
    /// Counts a kill.
    void AddMultiplier();
    /// Ends the combo.
    void ResetMultiplier();

    void EnableUI();
    void UpdateUI();
    void DisableUI();

private:
    void OnEnable() override;
    void OnUpdate() override;

    bool FollowsLastKill() const;

    int maxMultiplier = 0;
    float time = 3.0f;             ///< Seconds that a combo lasts after its latest kill.
    int killTimeToEnableCombo = 2; ///< The most seconds between the two kills that start one.

    int _xpMultiplier = 1;
    bool comboActivated = false;
    std::optional<float> lastKillTime; ///< Of the kill that a combo could start from.
    float _availableTime = 0.0f;
};

} // namespace Gravelhorn::Scripts
