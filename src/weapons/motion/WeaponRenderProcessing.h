#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Undoes the camera's local pose on a hinge below it, so that the weapon does not move with the camera's shakes.
class WeaponRenderProcessing final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<WeaponRenderProcessing>& type) {
        type.Field("mainCamera", &WeaponRenderProcessing::mainCamera)
            .Field("weaponHinge", &WeaponRenderProcessing::weaponHinge);
    }

private:
    void OnUpdate() override {
        weaponHinge->SetLocalPosition(-mainCamera->LocalPosition());
        weaponHinge->SetLocalEulerAngles(-mainCamera->LocalEulerAngles());
    }

    engine::Ref<engine::Transform> mainCamera;
    engine::Ref<engine::Transform> weaponHinge;
};

} // namespace TarnwickFPSRuntime::SystemModules
