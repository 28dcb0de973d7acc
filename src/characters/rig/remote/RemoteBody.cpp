/*
 * Once the base has updated the animator, decides which way the body faces, if a tolerance is set.
 * A standing body holds the direction in `eulerAngles` until the player has turned past the
 * tolerance; a routine then takes on the new direction and turns the body to it over several
 * frames. A moving body lines up with its parent, unless a turn is still running.
 */
#include "characters/rig/remote/RemoteBody.h"

#include "characters/controllers/Transitions.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void RemoteBody::Describe(TypeBuilder<RemoteBody>& type) {
    type.Base<BodyLocomotion>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/Remote Body/Remote Body"))
        .Field("lookTarget", &RemoteBody::lookTarget)
        .Field("angleTolerance", &RemoteBody::angleTolerance)
        .Field("turnAxisParameter", &RemoteBody::turnAxisParameter)
        .Field("rotateDuration", &RemoteBody::rotateDuration)
        .Field("rotateCurve", &RemoteBody::rotateCurve);
}

void RemoteBody::OnStart() {
    eulerAngles = controller->GetForwardDirection();
}

void RemoteBody::OnUpdate() {
    BodyLocomotion::OnUpdate();
    if (angleTolerance > 0.0f) {
        TurnInPlace();
    }
}

void RemoteBody::OnDisable() {
    // A turn that deactivating the object cut short would count as running for good, and the body would be left as it
    // is.
    if (!GetObject().IsActiveInHierarchy()) {
        syncRotationCoroutine.Stop();
    }
}

void RemoteBody::OnIkPass(int /*layer*/) {
    if (lookTarget) {
        animator->LookAt(lookTarget->Position(),
                         {.overall = 1.0f, .body = 1.0f, .head = 1.0f, .eyes = 1.0f, .clamp = 0.0f});
    }
}

void RemoteBody::TurnInPlace() {
    Transform& body = GetTransform();
    const bool moving = controller->IsMoving();
    // Tested before the running turn, so a player who keeps turning can set off a new one in the
    // middle of it. With a tolerance of 60, a difference of 60 degrees changes nothing and 61
    // starts a turn.
    if (!moving && Angle(controller->GetForwardDirection(), eulerAngles) > angleTolerance) {
        const float yaw = body.EulerAngles().y;
        const int axis = std::exchange(yRotation, yaw) > yaw ? 1 : -1;
        syncRotationCoroutine.Start(&RemoteBody::SyncRotation, axis, /*force*/ true);
    } else if (syncRotationCoroutine.IsProcessing()) {
        return;
    } else if (moving) {
        body.SetLocalRotation(Quat());
    } else {
        // Sets the world rotation each frame, so that a turning parent does not carry the standing
        // body round.
        body.SetRotation(LookRotation(eulerAngles));
    }
}

Routine RemoteBody::SyncRotation(int axis) {
    Transform& body = GetTransform();
    // Taking on the new direction at the start brings the angle in `TurnInPlace` back to zero, so
    // the same turn is not started again.
    eulerAngles = controller->GetForwardDirection();
    animator->SetInt(turnAxisParameter, axis);
    for (float time = 0.0f; time < 1.0f;) {
        time = AdvanceTransition(time, rotateDuration);
        const float share = rotateDuration > 0.0f ? rotateCurve.Evaluate(time) : 1.0f;
        // Goes on from the present rotation, not from the one at the start: with a share of 0.5 in
        // each frame, 80 degrees left become 40, then 20.
        body.SetRotation(Slerp(body.Rotation(), LookRotation(eulerAngles), share));
        co_yield NextFrame();
        animator->SetInt(turnAxisParameter, 0);
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
