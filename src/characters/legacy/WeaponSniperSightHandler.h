#pragma once

#include "characters/legacy/FPCameraControl.h"

namespace engine {
class Material;
}

namespace TarnwickFPSRuntime::SystemModules {

/// Shows a scope's picture while the `FPCharacterController` above it zooms, fading it up from black and back. Without
/// such a controller, or without a material on either of its two objects, it does nothing.
class WeaponSniperSightHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<WeaponSniperSightHandler>& type);

    /// Switches the camera, the picture and the reticle.
    void SightEnabled(bool active);

    engine::Ref<engine::Camera> GetSightCamera() const { return sightCamera; }
    void SetSightCamera(engine::Ref<engine::Camera> value) { sightCamera = value; }
    engine::Ref<engine::SceneObject> GetRenderTextureObj() const { return renderTextureObj; }
    void SetRenderTextureObj(engine::Ref<engine::SceneObject> value) { renderTextureObj = value; }
    engine::Ref<engine::SceneObject> GetSightTextureObj() const { return sightTextureObj; }
    void SetSightTextureObj(engine::Ref<engine::SceneObject> value) { sightTextureObj = value; }
    float GetDurationUp() const { return durationUp; }
    void SetDurationUp(float value) { durationUp = value; }
    const engine::Curve& GetUpCurve() const { return upCurve; }
    void SetUpCurve(engine::Curve value) { upCurve = std::move(value); }
    float GetDurationDown() const { return durationDown; }
    void SetDurationDown(float value) { durationDown = value; }
    const engine::Curve& GetDownCurve() const { return downCurve; }
    void SetDownCurve(engine::Curve value) { downCurve = std::move(value); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Each frame blends on from the colour reached, by the curve's value.
    virtual engine::Routine SightEaseInOut(bool isZooming);

private:
    void Ease(bool isZooming);

    engine::Ref<engine::Camera> sightCamera;
    engine::Ref<engine::SceneObject> renderTextureObj; ///< Shows the camera's view. Its shared material is faded.
    engine::Ref<engine::SceneObject> sightTextureObj;  ///< The reticle.
    float durationUp = 0.0f;                           ///< Seconds; 0 is at once.
    engine::Curve upCurve;
    float durationDown = 0.0f;
    engine::Curve downCurve;

    engine::Ref<FPCameraControl> cameraControl; ///< None while it has nothing to work with.
    engine::Ref<engine::Material> renderTextureMaterial;
    CoreModules::CoroutineObject<bool> sigthEaseInOutCoroutine{this};
};

} // namespace TarnwickFPSRuntime::SystemModules
