#pragma once

#include "engine/Engine.h"

namespace Gravelhorn::Scripts {

/// The hint that waits for the first swipe. The grenade button is hidden meanwhile; past the first four levels it comes
/// back restocked.
class SwipeToPlay final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SwipeToPlay>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::SceneObject> GrenadeBtn;
};

/// The tutorial that has the player buy a gun.
class WeaponUpgradeTutorial final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<WeaponUpgradeTutorial>& type);

    /// Closes the tutorial and the menu, and starts the play unless it has started.
    void UpgradeButtonPressed();

private:
    engine::Ref<engine::SceneObject> levelTutorial;
    engine::Ref<engine::SceneObject> mainMenuPanel;
};

class BossTutorial final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BossTutorial>& type);

    /// Closes it and lets time run again.
    void DisableBossTutorial();
};

} // namespace Gravelhorn::Scripts
