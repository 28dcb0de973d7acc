#pragma once

#include "game/flow/HubListener.h"

namespace engine {
class Image;
}

namespace TarnwickFPSRuntime::WeaponModules {
class AmmoSystem;
}

namespace Gravelhorn::Scripts {

/// Shows and hides the weapon's interface as the hub asks. It must not sit below the object that it hides.
class WeaponUI final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<WeaponUI>& type);

    void EnableWeaponUI() { weaponUI->SetActive(true); }
    void DisableWeaponUI() { weaponUI->SetActive(false); }

private:
    void OnEnable() override;

    engine::Ref<engine::SceneObject> weaponUI;
};

/// Draws a magazine as a bar.
class AmmoCountSlider final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AmmoCountSlider>& type);

private:
    void OnLateUpdate() override;

    engine::Ref<TarnwickFPSRuntime::WeaponModules::AmmoSystem> ammoSystem;
    engine::Ref<engine::Image> fillImage;
};

/// An authoring tool that sorts the parts of a weapon's model under the pivots that its animations move.
class WeaponTemplatePivots final : public engine::Component {
public:
    using Parts = std::vector<engine::Ref<engine::Transform>>;

    static void Describe(engine::TypeBuilder<WeaponTemplatePivots>& type);

    /// Every part keeps its pose in the world.
    void Configurate(const Parts& bodies, const Parts& magazines, const Parts& triggers);
    engine::Ref<engine::Transform> GetCenterPivot() const { return centerPivot; }

private:
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> magazine;
    engine::Ref<engine::Transform> trigger;
    engine::Ref<engine::Transform> centerPivot;
};

} // namespace Gravelhorn::Scripts
