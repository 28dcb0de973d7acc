#pragma once

#include "weapons/animation/HandsAnimatorSystem.h"

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {
class PlayerCamera;
}

namespace TarnwickFPSRuntime::WeaponModules {

class WeaponShootingSystem;

/// Animates a firearm: taking out and putting away, shots, zooming, jumps and landings.
class WeaponAnimatorSystem : public HandsAnimatorSystem {
public:
    using ProceduralState = StateEvent;

    static void Describe(engine::TypeBuilder<WeaponAnimatorSystem>& type);

    void PlayPullAnimation() override { CrossFadeAnimation(selectState); }
    void PlayPushAnimation() override;
    void UpdateAnimatorParameters() override;
    virtual void SetZoomingParameter(bool value);

    void OnFireAction() { CrossFadeAnimation(fireState); }
    void OnDryFireAction() { CrossFadeAnimation(dryFireState); }
    void OnFireWithZoomAction() { CrossFadeAnimation(IsZooming() ? fireZoomState : fireState); }
    void OnDryFireWithZoomAction() { CrossFadeAnimation(IsZooming() ? dryFireZoomState : dryFireState); }
    // Neither shows while zooming.
    void OnJumpAction();
    void OnLandAction();
    // These fade for as long as the camera's field of view does.
    void OnZoomStartAction();
    void OnZoomEndAction();

    const std::vector<ProceduralState>& GetProduralStates() const { return proceduralStates; }
    /// Only those in place at the start are subscribed.
    void SetProduralStates(std::vector<ProceduralState> value) { proceduralStates = std::move(value); }
    const Parameter& GetHideParameter() const { return hideParameter; }
    void SetHideParameter(Parameter value) { hideParameter = std::move(value); }

protected:
    void OnCreate() override;
    void OnStart() override { Register(proceduralStates); }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsZooming() const;
    /// Calls `visit` with each event that it follows while enabled, and the handler.
    void ForEachSubscription(auto visit);

    State selectState = "Select";
    State fireState = "Fire";
    State dryFireState = "Dry Fire";
    State fireZoomState = "Zoom Fire";
    State dryFireZoomState = "Zoom Dry Fire";
    State zoomInState = "Base Layer.Zoom.Zoom Locomotion.Idle";
    State zoomOutState = "Base Layer.Default Locomotion.Idle";
    Parameter isZoomingParameter = "IsZooming";
    // Triggers.
    Parameter hideParameter = "Hide";
    Parameter isJumpedParameter = "IsJumped";
    Parameter isLandedParameter = "IsLanded";
    std::vector<ProceduralState> proceduralStates; ///< Further states, such as the reload.

    engine::Ref<SystemModules::CameraSystems::PlayerCamera> playerCamera;
    engine::Ref<WeaponShootingSystem> shootingSystem;
};

} // namespace TarnwickFPSRuntime::WeaponModules
