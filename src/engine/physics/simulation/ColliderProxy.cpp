/*
 * Keeps a snapshot of a collider's solid, pose, bounds, layer and body in line with the scene.
 * Changes merely queue the proxy, once however many there are, and `Refresh` then reads everything
 * anew and files it in the tree and with its body. `UpdateObstacle` follows before a step and
 * gives Bullet a body of its own for a solid collider that no simulated body carries.
 */
#include "engine/physics/simulation/ColliderProxy.h"

#include "engine/physics/CharacterBody.h"
#include "engine/physics/simulation/PhysicsWorld.h"

#include <algorithm>

namespace engine {
namespace {

/// An obstacle that moves faster, in metres per second, has been teleported and must not fling what it lands on.
constexpr float TeleportSpeed = 50.0f;

} // namespace

ColliderProxy::ColliderProxy(Collider& owner)
    : owner(owner), world(Service<PhysicsWorld>()), isCharacter(dynamic_cast<CharacterBody*>(&owner) != nullptr) {}

// Defined here because the header merely declares `btRigidBody`, and deleting the obstacle needs
// the whole type.
ColliderProxy::~ColliderProxy() = default;

void ColliderProxy::Enter() {
    serial = world.Add(*this);
    owner.GetTransform().AddWatcher(*this);
    // Works only once `serial` is set, as a proxy outside the world is not queued.
    Invalidate();
}

void ColliderProxy::Leave() {
    owner.GetTransform().RemoveWatcher(*this);
    RemoveObstacle();
    JoinBody(nullptr);
    world.Remove(*this, leaf);
    serial = 0;
    // Left set, it would keep the next `Enter` from queuing a refresh.
    queued = false;
}

void ColliderProxy::Invalidate() {
    if (IsInWorld() && !std::exchange(queued, true)) {
        world.QueueRefresh(*this);
    }
}

void ColliderProxy::InvalidateShape() {
    shapeStale = true;
    Invalidate();
}

void ColliderProxy::Refresh() {
    const Transform& transform = owner.GetTransform();
    const Vec3 newScale = transform.WorldScale();
    if (shapeStale || newScale != scale) {
        RemoveObstacle();
        scale = newScale;
        // Makes a new solid instead of altering the old one, which a body's parts may still share.
        solid = std::make_shared<Solid>(owner.MakeShape(scale));
        shapeStale = false;
    }
    pose = RigidPose::Of(transform);
    pose.position = pose.ToWorld(solid->GetShape().center);
    bounds = solid->BoundsAt(pose);
    layer = owner.GetObject().Layer();
    queued = false;
    obstacleStale = true;

    // Such a collider leaves the tree and its body but keeps its serial, so a later change can
    // bring it back.
    if (!IsInWorld() || solid->IsEmpty() || !IsFinite(bounds.Size())) {
        RemoveObstacle();
        JoinBody(nullptr);
        world.Tree().Remove(leaf);
        return;
    }
    const Ref<RigidBody> rigidBody = owner.GetRigidBody();
    JoinBody(rigidBody && rigidBody->Proxy().IsInWorld() ? &rigidBody->Proxy() : nullptr);
    world.Tree().Place(leaf, *this, bounds, layer);
}

void ColliderProxy::UpdateObstacle(float seconds) {
    if (!std::exchange(obstacleStale, false)) {
        return;
    }
    if (IsTrigger() || IsSimulated() || !leaf) {
        RemoveObstacle();
        return;
    }
    const btTransform target = ToBullet(pose);
    if (!obstacle) {
        obstacle = world.GetDynamics().AddObstacle(*this, target);
        // Stays stale so that the next step passes through the code below, which lets it rest if
        // it has not moved.
        obstacleStale = true;
        return;
    }
    btVector3 velocity(0, 0, 0);
    btVector3 spin(0, 0, 0);
    const bool moved = !(target == obstacle->getWorldTransform());
    // In a step of 0.02 s the limit is 1 m: a move of 0.3 m gives 15 m/s to pass on, while one of
    // 1.5 m leaves the velocity at zero. This must come before the obstacle's transform is
    // overwritten.
    if (moved && target.getOrigin().distance(obstacle->getWorldTransform().getOrigin()) < TeleportSpeed * seconds) {
        btTransformUtil::calculateVelocity(obstacle->getWorldTransform(), target, seconds, velocity, spin);
    }
    obstacle->setWorldTransform(target);
    obstacle->setLinearVelocity(velocity);
    obstacle->setAngularVelocity(spin);
    // Bullet updates the bounds of an active obstacle and wakes what it touches. The next step lets it rest again.
    obstacle->forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
    // After a move it needs one more update, or it would keep its velocity after stopping.
    obstacleStale = moved;
}

bool ColliderProxy::IsSimulated() const {
    return body != nullptr && body->IsSimulated();
}

const PhysicMaterial& ColliderProxy::Material() const {
    return owner.material ? *owner.material : world.DefaultMaterial();
}

bool ColliderProxy::MayTouch(const ColliderProxy& other) const {
    if (this == &other || !world.CollisionMask(layer).Has(other.layer)) {
        return false;
    }
    if (body != nullptr && other.body != nullptr && (body == other.body || body->IsJoinedTo(*other.body))) {
        return false;
    }
    // Reads this collider's list alone, so a pair is ignored from both sides only if each lists
    // the other.
    return std::ranges::none_of(ignored, [&](const Ref<Collider>& entry) { return entry == &other.owner; });
}

void ColliderProxy::Ignore(Collider& other, bool ignore) {
    // Clears out dead entries too, and keeps a repeated call from listing the same collider twice.
    std::erase_if(ignored, [&](const Ref<Collider>& entry) { return !entry || entry == &other; });
    if (ignore) {
        ignored.emplace_back(other);
    }
    if (IsSimulated()) {
        // A sleeping body would otherwise go on resting on something it may now pass through.
        body->Bullet().activate();
    }
}

bool ColliderProxy::IsListenedTo() {
    return ownListeners.On(owner.GetObject()) || (body != nullptr && bodyListeners.On(body->Owner().GetObject()));
}

Hit ColliderProxy::MakeHit(const SurfacePoint& place) const {
    return {owner, owner.GetRigidBody(), owner.BodyTransform(), place.point, place.normal, place.distance};
}

bool ColliderProxy::ListenerCheck::On(const SceneObject& object) {
    const ObjectId newest = object.Components().back()->Id();
    if (std::exchange(newestComponent, newest) != newest) {
        found = static_cast<bool>(object.GetComponent<ContactListener>());
    }
    return found;
}

void ColliderProxy::JoinBody(BodyProxy* newBody) {
    // `AddCollider` does not look for duplicates, so joining the same body again must stop here.
    if (body == newBody) {
        return;
    }
    if (body != nullptr) {
        body->RemoveCollider(*this);
    }
    body = newBody;
    if (body != nullptr) {
        body->AddCollider(*this);
    }
}

void ColliderProxy::RemoveObstacle() {
    if (obstacle) {
        // Bullet's world must let go of the obstacle before it is destroyed.
        world.GetDynamics().Remove(*obstacle);
        obstacle.reset();
    }
}

} // namespace engine
