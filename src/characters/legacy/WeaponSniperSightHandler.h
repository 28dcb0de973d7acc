#pragma once

#include "characters/cameras/ScopePicture.h"
#include "characters/legacy/FPCameraControl.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Shows a scope's picture while the `FPCharacterController` above it zooms, fading it up from black and back. Without
/// such a controller, or without a material on either of its two objects, it does nothing. A fade without a length
/// ends at once, whatever its curve.
class WeaponSniperSightHandler : public engine::Component, public CameraSystems::ScopePicture {
public:
    static void Describe(engine::TypeBuilder<WeaponSniperSightHandler>& type);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Each frame blends on from the colour reached, by the curve's value.
    virtual engine::Routine SightEaseInOut(bool isZooming);

private:
    void Ease(bool isZooming);

    engine::Ref<FPCameraControl> cameraControl; ///< None while it has nothing to work with.
    engine::Ref<engine::Material> renderTextureMaterial;
    CoreModules::CoroutineObject<bool> sigthEaseInOutCoroutine{this};
};

} // namespace TarnwickFPSRuntime::SystemModules
