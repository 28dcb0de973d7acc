#pragma once

#include "characters/controllers/ControllerInterfaces.h"
#include "engine/physics/Contacts.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

/// Knows whether the body stands on something, from one sphere cast in each physics step. It is the root of the family
/// `PawnController` > `MovableController` > `ActorController` > `PlayerController` > the two bodies.
class Controller : public engine::Component, public IControllerVelocity, public IControllerGrounded {
public:
    static void Describe(engine::TypeBuilder<Controller>& type);

    /// The body has left the ground, or was not on it at its first physics step.
    engine::Event<> OnBecomeAirCallback;
    /// The body has landed.
    engine::Event<> OnGroundedCallback;

    /// As of the last physics step.
    bool IsGrounded() const final { return isGrounded; }
    /// All zero after a miss.
    engine::Hit GetGroundHitInfo() const { return groundHitInfo; }
    /// `vector` projected onto the ground's surface.
    engine::Vec3 FlattenSlopes(engine::Vec3 vector) const;
    bool OnSlope() const;

    float GetGroundCheckRadius() const { return groundCheckRadius; }
    void SetGroundCheckRadius(float value) { groundCheckRadius = value; }
    float GetGroundCheckRange() const { return groundCheckRange; }
    void SetGroundCheckRange(float value) { groundCheckRange = value; }
    engine::LayerMask GetGroundCullingLayer() const { return groundCullingLayer; }
    void SetGroundCullingLayer(engine::LayerMask value) { groundCullingLayer = value; }

protected:
    void OnPhysicsStep() override;
    /// Casts from `origin` along the body's own down.
    virtual bool CalculateGrounded(engine::Vec3 origin, engine::Hit& hitInfo);
    /// Raises the event for a change since the check before, if there is one.
    void GroundedCallbackHandler();

private:
    float groundCheckRadius = 0.3f; ///< Metres.
    float groundCheckRange = 0.85f;
    engine::LayerMask groundCullingLayer{1};

    bool isGrounded = false;
    bool previouslyGrounded = true;
    engine::Hit groundHitInfo;
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
