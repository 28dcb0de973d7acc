#pragma once

#include "characters/cameras/FieldOfViewSettings.h"
#include "core/routines/CoroutineObject.h"
#include "engine/rendering/Camera.h"

namespace engine {
struct InputContext;
}

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

/// The side of a camera control that zooms and changes the field of view. A control inherits it.
class CameraZoom {
public:
    virtual ~CameraZoom() = default;

    /// In each frame of a transition, with its curve's value.
    engine::Event<float> OnFOVProgressCallback;
    /// Each of these is raised just before `IsZooming` changes.
    engine::Event<> OnStartZoomCallback;
    engine::Event<> OnStopZoomCallback;
    /// Asked before the zoom button zooms in. The last subscriber's answer decides.
    engine::Query<bool> ZoomConditionCallback;

    /// While already zooming it starts its transition again, so additive settings add up.
    void ZoomIn();
    /// Heads for the default field of view, zooming or not.
    void ZoomOut();
    bool IsZooming() const { return isZooming; }
    /// Starts a transition from the present field of view. Only with `force` does it replace a running one.
    void ChangeFieldOfView(std::optional<FieldOfViewSettings> settings, bool force);

    engine::Ref<engine::Camera> GetCamera() const { return camera; }
    void SetCamera(engine::Ref<engine::Camera> value) { camera = value; }
    FieldOfViewSettings& GetZoomFOVSettings() { return zoomSettings; }
    void SetZoomFOVSettings(FieldOfViewSettings value) { zoomSettings = std::move(value); }
    FieldOfViewSettings& GetDefaultFOVSettings() { return defaultFOVSettings; }
    void SetDefaultFOVSettings(FieldOfViewSettings value) { defaultFOVSettings = std::move(value); }

protected:
    /// Adds the stored fields, methods and events to the inheriting class's description.
    template <class T>
    static void DescribeZoom(engine::TypeBuilder<T>& type) {
        type.Field("camera", &CameraZoom::camera)
            .Field("zoomSettings", &CameraZoom::zoomSettings)
            .Field("defaultFOVSettings", &CameraZoom::defaultFOVSettings)
            .Method("ZoomIn", &CameraZoom::ZoomIn)
            .Method("ZoomOut", &CameraZoom::ZoomOut)
            .Event("OnFOVProgressCallback", &CameraZoom::OnFOVProgressCallback)
            .Event("OnStartZoomCallback", &CameraZoom::OnStartZoomCallback)
            .Event("OnStopZoomCallback", &CameraZoom::OnStopZoomCallback);
    }

    /// Names the component on which transitions run. It must be set before the first, and stops a running one.
    void SetZoomOwner(engine::Ref<engine::Component> owner) {
        changeFOVCoroutine.Stop();
        changeFOVCoroutine.SetOwner(owner);
    }
    /// Answers a press or release of the zoom button, which is either held or toggles.
    void HandleZoomInput(const engine::InputContext& input, bool hold);
    /// Ends the zoom and any transition at once, without an event.
    void ResetZoom();

private:
    engine::Routine ChangeFOV(FieldOfViewSettings settings);

    engine::Ref<engine::Camera> camera;
    FieldOfViewSettings zoomSettings = FieldOfViewSettings::LinearChange(-10.0f, 0.25f);
    FieldOfViewSettings defaultFOVSettings{85.0f, 0.25f, engine::Curve::Linear(0, 0, 1, 1)};

    bool isZooming = false;
    CoreModules::CoroutineObject<FieldOfViewSettings> changeFOVCoroutine;
};

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
