/*
 * Keeps one proxy per joint, made at creation and in the physics world only while the joint is
 * enabled. `OnCreate` has to run before `OnEnable`, which relies on the proxy.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/simulation/PhysicsWorld.h"

namespace engine {

void Joint::Describe(TypeBuilder<Joint>& type) {
    type.Requires<RigidBody>()
        .Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("axis", &Joint::axis)
        .Field("friction", &Joint::friction);
}

Joint::Joint(Vec3 defaultAxis) : axis(defaultAxis) {}
Joint::~Joint() = default;

void Joint::OnCreate() {
    proxy = std::make_unique<JointProxy>(*this);
}

void Joint::OnEnable() {
    Service<PhysicsWorld>().Add(*proxy);
}

void Joint::OnDisable() {
    // Comes before the removal, so the world still holds the proxy while it detaches.
    proxy->Detach();
    Service<PhysicsWorld>().Remove(*proxy);
}

void HingeJoint::Describe(TypeBuilder<HingeJoint>& type) {
    type.Base<Joint>().Field("limits", &HingeJoint::limits);
}

void BallJoint::Describe(TypeBuilder<BallJoint>& type) {
    type.Base<Joint>().Field("twist", &BallJoint::twist).Field("swing", &BallJoint::swing);
}

} // namespace engine
