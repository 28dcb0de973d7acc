/*
 * Casts a sphere downward in each physics step, keeps the hit for slope queries, and raises an
 * event when the grounded answer differs from the step before.
 */
#include "characters/controllers/Controller.h"

#include "engine/physics/Physics.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

void Controller::Describe(TypeBuilder<Controller>& type) {
    type.Field("groundCheckRadius", &Controller::groundCheckRadius)
        .Field("groundCheckRange", &Controller::groundCheckRange)
        .Field("groundCullingLayer", &Controller::groundCullingLayer)
        .Event("OnBecomeAirCallback", &Controller::OnBecomeAirCallback)
        .Event("OnGroundedCallback", &Controller::OnGroundedCallback);
}

Vec3 Controller::FlattenSlopes(Vec3 vector) const {
    return ProjectOnPlane(vector, groundHitInfo.normal);
}

bool Controller::OnSlope() const {
    return !Approximately(groundHitInfo.normal, GetTransform().Up());
}

void Controller::OnPhysicsStep() {
    isGrounded = CalculateGrounded(GetTransform().Position(), groundHitInfo);
    // Must run before the next line, which overwrites the old answer it compares with. That one
    // starts as true, so a body that begins on the ground raises nothing.
    GroundedCallbackHandler();
    previouslyGrounded = isGrounded;
}

bool Controller::CalculateGrounded(Vec3 origin, Hit& hitInfo) {
    // With a radius of 0.3 and a range of 0.85, the sphere's lowest point gets 1.15 m below
    // `origin`.
    hitInfo =
        Physics::CastSphere({origin, -GetTransform().Up()}, groundCheckRadius, groundCheckRange, groundCullingLayer);
    return static_cast<bool>(hitInfo);
}

void Controller::GroundedCallbackHandler() {
    if (isGrounded != previouslyGrounded) {
        (isGrounded ? OnGroundedCallback : OnBecomeAirCallback).Raise();
    }
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
