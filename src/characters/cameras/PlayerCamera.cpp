/*
 * Adds zoom, a shaker and a list of effects to the look camera. Creation readies the shaker and
 * the zoom's owner before it starts the effects, which receive this camera. The zoom input is
 * bound in `RegisterInputActions` and unbound in `RemoveInputActions`, and the zoom state decides
 * which sensitivity the inherited input reading uses.
 */
#include "characters/cameras/PlayerCamera.h"

#include "characters/controllers/PlayerController.h"
#include "core/input/InputReceiver.h"
#include "engine/animation/shakes/CameraShaker.h"

using namespace engine;
using TarnwickFPSRuntime::CoreModules::InputReceiver;

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

void PlayerCamera::Describe(TypeBuilder<PlayerCamera>& type) {
    type.Base<PawnCamera>()
        .Field("controller", &PlayerCamera::controller)
        .Field("cameraEffects", &PlayerCamera::cameraEffects)
        .Field("zoomHoldInteraction", &PlayerCamera::zoomHoldInteraction)
        .Field("overrideZoomSensitivity", &PlayerCamera::overrideZoomSensitivity)
        .Field("zoomSensitivity", &PlayerCamera::zoomSensitivity);
    DescribeZoom(type);
}

void PlayerCamera::Restore() {
    PawnCamera::Restore();
    ResetZoom();
}

Ref<CameraShaker> PlayerCamera::GetShaker() {
    if (!shaker) {
        SceneObject& eye = GetCamera()->GetObject();
        // A shaker already on the object is reused, so no second one is added beside it.
        const Ref<CameraShaker> existing = eye.GetComponent<CameraShaker>();
        shaker = existing ? existing : eye.AddComponent<CameraShaker>();
    }
    return shaker;
}

void PlayerCamera::OnCreate() {
    GetShaker();
    SetZoomOwner(this);
    for (const auto& effect : cameraEffects) {
        if (effect) {
            // The controller is dereferenced here, so it must be set before creation if the list
            // holds an effect.
            effect->Initialization(*controller, *this);
        }
    }
}

Vec2 PlayerCamera::CalculateSensitivity() const {
    return IsZooming() && overrideZoomSensitivity ? zoomSensitivity : PawnCamera::CalculateSensitivity();
}

void PlayerCamera::RegisterInputActions() {
    InputReceiver::ZoomAction()->AddPressAndRelease(this, &PlayerCamera::ZoomAction);
}

void PlayerCamera::RemoveInputActions() {
    InputReceiver::ZoomAction()->RemovePressAndRelease(this, &PlayerCamera::ZoomAction);
}

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
