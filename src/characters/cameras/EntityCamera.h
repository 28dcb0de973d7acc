#pragma once

#include "characters/controllers/ControlInterfaces.h"

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

/// Turns a hinge and a body after each frame's updates. It is the root of the family `PawnCamera` > `PlayerCamera` >
/// `FirstPersonCamera`.
class EntityCamera : public engine::Component, public IRestorable {
public:
    static void Describe(engine::TypeBuilder<EntityCamera>& type);

    /// Levels the hinge.
    void Restore() override;

    engine::Ref<engine::Transform> GetHinge() const { return hinge; }
    void SetHinge(engine::Ref<engine::Transform> value) { hinge = value; }
    engine::Ref<engine::Transform> GetTarget() const { return target; }
    void SetTarget(engine::Ref<engine::Transform> value) { target = value; }

protected:
    void OnLateUpdate() override;
    virtual void ApplyCameraRotation(engine::Transform& pivot) = 0;
    virtual void ApplyTargetRotation(engine::Transform& body) = 0;

private:
    engine::Ref<engine::Transform> hinge;  ///< The pivot that carries the camera and all that moves with it.
    engine::Ref<engine::Transform> target; ///< What turns left and right: the player's body.
};

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
