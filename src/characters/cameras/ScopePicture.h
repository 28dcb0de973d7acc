#pragma once

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

/// The parts of a scope that has a camera of its own: the camera, the object that shows its picture and the reticle,
/// with the lengths and curves of the picture's fades. A scope component inherits it and runs the fades.
class ScopePicture {
public:
    virtual ~ScopePicture() = default;

    /// Switches the camera's object, the picture and the reticle, in that order. A missing one is passed over.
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
    ScopePicture() = default;
    /// Starts both fades with that curve.
    explicit ScopePicture(const engine::Curve& curve) : upCurve(curve), downCurve(curve) {}

    /// The seven fields under their stored names, and `SightEnabled` as a method.
    template <class T>
    static void DescribeAs(engine::TypeBuilder<T>& type) {
        type.Field("sightCamera", &ScopePicture::sightCamera)
            .Field("renderTextureObj", &ScopePicture::renderTextureObj)
            .Field("sightTextureObj", &ScopePicture::sightTextureObj)
            .Field("durationUp", &ScopePicture::durationUp)
            .Field("upCurve", &ScopePicture::upCurve)
            .Field("durationDown", &ScopePicture::durationDown)
            .Field("downCurve", &ScopePicture::downCurve)
            .Method("SightEnabled", &ScopePicture::SightEnabled);
    }

    /// The shared material of the object's renderer; none without an object or a renderer.
    static engine::Ref<engine::Material> SharedMaterialOf(engine::Ref<engine::SceneObject> object);

    engine::Ref<engine::Camera> sightCamera;
    engine::Ref<engine::SceneObject> renderTextureObj; ///< Shows the camera's view. Its shared material is faded.
    engine::Ref<engine::SceneObject> sightTextureObj;  ///< The reticle.
    float durationUp = 0.0f;                           ///< Seconds.
    engine::Curve upCurve;
    float durationDown = 0.0f;
    engine::Curve downCurve;
};

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
