#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace engine {

class BodyProxy;
class ColliderProxy;
class ContactTracker;

/// Bullet's world, holding simulated bodies and the obstacles that they may run into. Obstacles never pair up among
/// themselves, and one that stands still is not visited.
class Dynamics {
public:
    explicit Dynamics(ContactTracker& contacts);

    /// Lets contacts of `bullet` be traced to the colliders of `body`.
    static void Label(btRigidBody& bullet, BodyProxy& body);

    void AddBody(btRigidBody& body);
    std::unique_ptr<btRigidBody> AddObstacle(ColliderProxy& collider, const btTransform& pose);
    /// Takes out a body or an obstacle, and wakes whatever lay on it.
    void Remove(btRigidBody& body);
    void Add(btTypedConstraint& constraint) { world.addConstraint(&constraint); }
    void Remove(btTypedConstraint& constraint) { world.removeConstraint(&constraint); }
    /// An unmoving body at the origin, for joints to the world.
    btRigidBody& Ground() { return ground; }

    void Step(float seconds) { world.stepSimulation(seconds, 0); }

private:
    class Dispatcher final : public btCollisionDispatcher {
    public:
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    class BulletWorld final : public btDiscreteDynamicsWorld {
    public:
        explicit BulletWorld(Dynamics& owner);

    private:
        /// Obstacles are given their velocities by their colliders.
        void saveKinematicState(btScalar) override {}
        void solveConstraints(btContactSolverInfo& info) override;

        Dynamics& owner;
    };

    /// Runs between finding contacts and solving them: drops forbidden ones, applies materials and records the rest.
    void ReviewContacts(btPersistentManifold& manifold);

    ContactTracker& contacts;
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btRigidBody ground{0.0f, nullptr, nullptr};
    BulletWorld world{*this};
};

} // namespace engine
