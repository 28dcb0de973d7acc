#pragma once

#include "characters/cameras/PlayerCamera.h"
#include "core/contracts/IFade.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// Fades a reticle in while the player zooms.
class HolographicSight final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HolographicSight>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<CoreModules::IFade> transition; ///< A component somewhere below the player.

    engine::Ref<SystemModules::CameraSystems::PlayerCamera> playerCamera;
};

} // namespace TarnwickFPSRuntime::WeaponModules
