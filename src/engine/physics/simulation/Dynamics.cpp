/*
 * Runs Bullet's step and steps in between the finding of contacts and their solving. Bodies and
 * obstacles carry a role and a user pointer, through which a contact is traced back to its
 * collider proxies. The dispatcher first turns away pairs that have nothing to touch; the review
 * then drops single forbidden points, sets friction and bounce on the others and hands them to the
 * contact tracker.
 */
#include "engine/physics/simulation/Dynamics.h"

#include "engine/physics/simulation/PhysicsWorld.h"

namespace engine {
namespace {

/// Each is both a filter group and the user index that tells what an object's user pointer is.
enum Role { BodyRole = 1, ObstacleRole = 2 };

constexpr float BounceSpeed = 1.0f; ///< Slower impacts do not bounce, in metres per second.
// Contacts that slip along the surface faster than this take the friction for sliding.
constexpr float SlidingSpeed = 0.1f;

int PartCount(const btCollisionObject& object) {
    return object.getUserIndex() == BodyRole
               ? static_cast<int>(static_cast<BodyProxy*>(object.getUserPointer())->Parts().size())
               : 1;
}

/// `part` only means something for a body of several colliders.
ColliderProxy& ColliderOf(const btCollisionObject& object, int part) {
    if (object.getUserIndex() == ObstacleRole) {
        return *static_cast<ColliderProxy*>(object.getUserPointer());
    }
    // The clamp lets a contact without a part number through: -1 becomes 0, the first part.
    return *static_cast<BodyProxy*>(object.getUserPointer())->Parts()[Clamp(part, 0, PartCount(object) - 1)].collider;
}

// Bullet wants the offset from the centre of mass in world axes, and adds what the spin
// contributes there.
Vec3 VelocityAt(const btCollisionObject& object, const btVector3& point) {
    const btRigidBody& body = *btRigidBody::upcast(&object);
    return FromBullet(body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition()));
}

} // namespace

Dynamics::Dynamics(ContactTracker& contacts) : contacts(contacts) {
    // Bullet then refreshes the bounds of active objects only, so sleeping ones cost nothing here.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    world.getSolverInfo().m_restitutionVelocityThreshold = BounceSpeed;
}

void Dynamics::Label(btRigidBody& bullet, BodyProxy& body) {
    bullet.setUserIndex(BodyRole);
    bullet.setUserPointer(&body);
}

void Dynamics::AddBody(btRigidBody& body) {
    world.addRigidBody(&body, BodyRole, BodyRole | ObstacleRole);
    body.activate();
}

std::unique_ptr<btRigidBody> Dynamics::AddObstacle(ColliderProxy& collider, const btTransform& pose) {
    auto obstacle = std::make_unique<btRigidBody>(0.0f, nullptr, &collider.GetSolid()->Exact());
    // The world keeps a bare pointer to the obstacle, so the caller must hold on to the result
    // until it has passed it to `Remove`.
    obstacle->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    obstacle->setUserIndex(ObstacleRole);
    obstacle->setUserPointer(&collider);
    obstacle->setWorldTransform(pose);
    world.addCollisionObject(obstacle.get(), ObstacleRole, BodyRole);
    return obstacle;
}

void Dynamics::Remove(btRigidBody& body) {
    // Contacts must be looked through before the removal, which discards them. Bullet ignores
    // `activate` on static and kinematic objects, so both sides can be called.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getBody0() == &body || manifold.getBody1() == &body) {
            manifold.getBody0()->activate();
            manifold.getBody1()->activate();
        }
    }
    if (body.getUserIndex() == BodyRole) {
        world.removeRigidBody(&body);
    } else {
        // Obstacles went in as plain collision objects and leave the same way; the qualified call
        // bypasses the override that would treat them as rigid bodies.
        world.btCollisionWorld::removeCollisionObject(&body);
    }
    body.setIslandTag(-1);
}

void Dynamics::ReviewContacts(btPersistentManifold& manifold) {
    // Runs backwards because Bullet fills a removed point's slot with the last one. Of points 0 to
    // 3, removing 1 moves 3 there, which has already been reviewed.
    for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        ColliderProxy& a = ColliderOf(*manifold.getBody0(), point.m_index0);
        ColliderProxy& b = ColliderOf(*manifold.getBody1(), point.m_index1);
        if (!a.MayTouch(b)) {
            manifold.removeContactPoint(i);
            continue;
        }
        const Vec3 normal = FromBullet(point.m_normalWorldOnB);
        const Vec3 velocity = VelocityAt(*manifold.getBody1(), point.m_positionWorldOnB) -
                              VelocityAt(*manifold.getBody0(), point.m_positionWorldOnA);
        // Only motion along the surface counts. A velocity of (0.3, -2, 0) on a normal of (0, 1,
        // 0) leaves 0.3, which is above 0.1 and so slides.
        const bool sliding = Length(ProjectOnPlane(velocity, normal)) > SlidingSpeed;
        point.m_combinedFriction = a.Material().FrictionWith(b.Material(), sliding);
        point.m_combinedRestitution = a.Material().BounceWith(b.Material());
        contacts.AddContact(a, b,
                            {FromBullet(point.m_positionWorldOnA), FromBullet(point.m_positionWorldOnB), normal,
                             velocity, point.getDistance()});
    }
}

bool Dynamics::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (!a->isActive() && !b->isActive()) {
        return false;
    }
    // One permitted pair of parts lets the whole pair of objects through, and `ReviewContacts`
    // sorts out the points later. A body without parts collides with nothing.
    for (int i = 0; i < PartCount(*a); ++i) {
        for (int j = 0; j < PartCount(*b); ++j) {
            if (ColliderOf(*a, i).MayTouch(ColliderOf(*b, j))) {
                return true;
            }
        }
    }
    return false;
}

Dynamics::BulletWorld::BulletWorld(Dynamics& owner)
    : btDiscreteDynamicsWorld(&owner.dispatcher, &owner.broadphase, &owner.solver, &owner.configuration),
      owner(owner) {}

void Dynamics::BulletWorld::solveConstraints(btContactSolverInfo& info) {
    // Must come before the solver, which reads the friction and bounce written to the points.
    for (int i = 0; i < owner.dispatcher.getNumManifolds(); ++i) {
        owner.ReviewContacts(*owner.dispatcher.getManifoldByIndexInternal(i));
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
}

} // namespace engine
