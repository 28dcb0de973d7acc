#pragma once

#include "characters/cameras/PlayerCamera.h"
#include "engine/rendering/Material.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// Switches on a scope with a camera of its own while the player zooms, and fades its picture up from black and down.
class ScopeUtility final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ScopeUtility>& type);

    /// Switches the objects of the camera, the picture and the reticle.
    void SightEnabled(bool active);
    // Each replaces a running fade, and goes on from the colour that it had reached.
    void ScopeEaseIn() { sigthEaseInOutCoroutine.Start(&ScopeUtility::Fade, true, true); }
    void ScopeEaseOut() { sigthEaseInOutCoroutine.Start(&ScopeUtility::Fade, false, true); }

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

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine Fade(bool in);

    engine::Ref<engine::Camera> sightCamera;
    engine::Ref<engine::SceneObject> renderTextureObj; ///< Shows the picture. Its renderer's shared material is faded.
    engine::Ref<engine::SceneObject> sightTextureObj;  ///< The reticle.
    float durationUp = 0.0f;                           ///< Seconds.
    engine::Curve upCurve = engine::Curve::Linear(0, 0, 1, 1);
    float durationDown = 0.0f;
    engine::Curve downCurve = engine::Curve::Linear(0, 0, 1, 1);

    engine::Ref<SystemModules::CameraSystems::PlayerCamera> cameraControl;
    engine::Ref<engine::Material> renderTextureMaterial;
    CoreModules::CoroutineObject<bool> sigthEaseInOutCoroutine{this};
};

} // namespace TarnwickFPSRuntime::WeaponModules
