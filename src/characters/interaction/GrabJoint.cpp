/*
 * Carries a rigid body by steering its velocity instead of attaching it. `ConnectBody` turns
 * gravity off and starts a routine that corrects velocity and rotation once per physics step. The
 * routine ends in `Break` when the distance grows too large or either side is gone, while
 * `DisconnectBody` stops it without a break event.
 */
#include "characters/interaction/GrabJoint.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void GrabJoint::Describe(TypeBuilder<GrabJoint>& type) {
    type.Field("anchor", &GrabJoint::anchor)
        .Field("smooth", &GrabJoint::smooth)
        .Field("breakVelocity", &GrabJoint::breakVelocity)
        .Field("breakDistance", &GrabJoint::breakDistance)
        .Field("freezeRotaion", &GrabJoint::freezeRotaion)
        .Field("customRotation", &GrabJoint::customRotation)
        .Method("ConnectBody", &GrabJoint::ConnectBody)
        .Method("DisconnectBody", &GrabJoint::DisconnectBody)
        .Event("OnBreakCallback", &GrabJoint::OnBreakCallback)
        .Event("OnConnectBodyCallback", &GrabJoint::OnConnectBodyCallback)
        .Event("OnDisconectBodyCallback", &GrabJoint::OnDisconectBodyCallback);
}

void GrabJoint::ConnectBody(Ref<Transform> body) {
    // Comes before the routine starts, because that may break at once and restore the defaults,
    // which would otherwise be overwritten.
    ApplyGrabSettings();
    grabCoroutine.Start(&GrabJoint::SavingConnection, body);
    OnConnectBodyCallback.Raise(body);
}

void GrabJoint::DisconnectBody() {
    // Stopped first, so that no further step sets a velocity after the defaults are back.
    grabCoroutine.Stop();
    ApplyDefaultSettings();
    OnDisconectBodyCallback.Raise();
}

void GrabJoint::OnCollisionEnter(const Collision& collision) {
    if (Length(collision.relativeVelocity) >= breakVelocity) {
        Break();
    }
}

void GrabJoint::OnCreate() {
    rigidbody = GetComponent<RigidBody>();
    collider = GetComponent<Collider>();
}

Routine GrabJoint::SavingConnection(Ref<Transform> body) {
    while (rigidbody && body) {
        const Vec3 position = rigidbody->Position();
        const Quat carried = body->Rotation() * FromEuler(customRotation);
        // The speed shrinks with the gap: at `smooth` 5, a point 0.4 m away gives 2 m/s.
        rigidbody->SetVelocity((body->TransformPoint(anchor) - position) * smooth);
        // At `smooth` 5 and a delta of 0.02 s, this turns a tenth of the way.
        rigidbody->SetRotation(Lerp(rigidbody->Rotation(), carried, smooth * Time::Delta()));
        if (Distance(position, body->Root().Position()) >= breakDistance) {
            break;
        }
        co_yield WaitPhysicsStep{};
    }
    Break();
}

void GrabJoint::ApplyGrabSettings() {
    if (rigidbody) {
        rigidbody->SetUseGravity(false);
        rigidbody->SetRotationFrozen(freezeRotaion);
    }
}

void GrabJoint::ApplyDefaultSettings() {
    if (rigidbody) {
        rigidbody->SetVelocity({});
        rigidbody->SetUseGravity(true);
        rigidbody->SetRotationFrozen(false);
    }
}

void GrabJoint::Break() {
    ApplyDefaultSettings();
    OnBreakCallback.Raise();
}

void GrabJoint::BreakIfConnected() {
    // `Stop` tells whether a connection was running, so disabling a loose object raises no break.
    if (grabCoroutine.Stop()) {
        Break();
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
