#pragma once

#include "engine/physics/RigidBody.h"

namespace engine {

class JointProxy;

/// Pins this object's rigid body to another at one point; the two no longer collide. Angles count from the pose in
/// which the joint is created. It costs nothing while both bodies are kinematic.
class Joint : public Component {
public:
    static void Describe(TypeBuilder<Joint>& type);

    ~Joint() override;

protected:
    /// Degrees: about `axis`, and to either side away from it.
    struct Limits {
        Vec2 turn;
        float swing = 0.0f;
    };

    explicit Joint(Vec3 defaultAxis);

private:
    friend class JointProxy;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual Limits GetLimits() const = 0;

    Ref<RigidBody> connectedBody; ///< By default the nearest body above this object, or else the world.
    Vec3 anchor;                  ///< The pivot, in this object's space.
    Vec3 axis;                    ///< In this object's space.
    float friction = 0.05f;       ///< The torque that resists bending, in newton metres per kilogram of this body.
    std::unique_ptr<JointProxy> proxy;
};

/// Turns about one axis, x by default: a knee, an elbow, a door.
class HingeJoint final : public Joint {
public:
    static void Describe(TypeBuilder<HingeJoint>& type);

    HingeJoint() : Joint(Axis::Right) {}

private:
    Limits GetLimits() const override { return {limits}; }

    Vec2 limits{-180.0f, 180.0f}; ///< Least and greatest angle, in degrees. A full turn is no limit.
};

/// Twists about its axis, y by default, and swings away from it: a shoulder, a hip, a neck.
class BallJoint final : public Joint {
public:
    static void Describe(TypeBuilder<BallJoint>& type);

    BallJoint() : Joint(Axis::Up) {}

private:
    Limits GetLimits() const override { return {{-twist, twist}, swing}; }

    float twist = 20.0f; ///< Degrees to either side.
    float swing = 45.0f; ///< Degrees to either side, at most 80.
};

} // namespace engine
