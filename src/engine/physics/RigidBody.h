#pragma once

#include "engine/Engine.h"

#include <memory>

namespace engine {

class BodyProxy;

enum class ForceMode {
    Force,         ///< Newtons, during the next physics step.
    Acceleration,  ///< The same, whatever the mass.
    Impulse,       ///< Newton seconds, at once.
    VelocityChange ///< The same, whatever the mass.
};
inline EnumNames NamesOf(ForceMode) {
    return "Force Acceleration Impulse VelocityChange";
}

enum class CollisionDetection {
    Discrete,  ///< Looks only where each step ends, so a fast body can pass through a wall.
    Continuous ///< Also sweeps the way there, in steps in which the body is fast for its size.
};
inline EnumNames NamesOf(CollisionDetection) {
    return "Discrete Continuous";
}

/// The world axes along or about which the simulation may not move a body. A set of flags.
enum class Freeze {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = 7,
    Rotation = 56,
    All = 63
};
inline EnumNames NamesOf(Freeze) {
    return "None PositionX PositionY PositionZ=4 RotationX=8 RotationY=16 RotationZ=32 Position=7 Rotation=56 All=63";
}

/// Has the simulation move an object, shaped by the colliders on it and below it. Writing its transform teleports it.
/// Every call is valid straight after activation or a teleport. Deactivation clears its velocities.
class RigidBody final : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    /// A kinematic body follows its transform, shoves simulated bodies aside, and ignores forces and velocities.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    float Mass() const { return mass; }
    void SetMass(float kilograms);
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    Freeze Constraints() const { return constraints; }
    void SetConstraints(Freeze value);
    /// Freezes or frees all three rotations.
    void SetRotationFrozen(bool frozen);
    CollisionDetection GetCollisionDetection() const { return collisionDetection; }
    void SetCollisionDetection(CollisionDetection value) { collisionDetection = value; }
    void SetInterpolate(bool value) { interpolate = value; }

    /// The simulated pose, which an interpolated transform trails by up to a step.
    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(Vec3 value) { GetTransform().SetPosition(value); }
    void SetRotation(Quat value) { GetTransform().SetRotation(value); }
    /// In the world.
    Vec3 CenterOfMass() const;

    /// Metres per second; zero while kinematic.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 value);
    /// Radians per second, about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 value);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes its nearest point away from `center`, less and less up to `radius` (0 is endless). `lift` aims the push
    /// as if the blast lay that many metres lower.
    void AddExplosion(float force, Vec3 center, float radius, float lift = 0.0f, ForceMode mode = ForceMode::Force);

    /// A body that has lain still for a while costs nothing until something disturbs it.
    bool IsSleeping() const;

private:
    friend class BodyProxy;
    friend class ColliderProxy;
    friend class JointProxy;

    void OnEnable() override;
    void OnDisable() override;

    BodyProxy& Proxy() const;
    /// The proxy, up to date with the transform and the colliders.
    BodyProxy& Synced() const;
    /// False if the push is to have no effect.
    bool WakeFor(Vec3 push);
    void ApplySettings();

    float mass = 1.0f;         ///< Kilograms.
    float drag = 0.0f;         ///< How fast it loses speed, per second.
    float angularDrag = 0.05f; ///< How fast it loses spin, per second.
    bool useGravity = true;
    bool isKinematic = false;
    bool interpolate = false; ///< Smooths the transform between physics steps.
    Freeze constraints = Freeze::None;
    CollisionDetection collisionDetection = CollisionDetection::Continuous;
    mutable std::unique_ptr<BodyProxy> proxy;
};

} // namespace engine
