#pragma once

#include "engine/physics/Contacts.h"
#include "engine/physics/geometry/Solid.h"
#include "engine/physics/simulation/ColliderTree.h"

class btRigidBody;

namespace engine {

class PhysicsWorld;

/// The physics world's side of a collider. Queries and triggers use it directly. Bullet sees a solid one as a part of
/// its body if that is simulated, and otherwise as an obstacle of its own; it never sees a trigger.
class ColliderProxy final : TransformWatcher {
public:
    explicit ColliderProxy(Collider& owner);
    ~ColliderProxy();

    void Enter();
    void Leave();
    bool IsInWorld() const { return serial != 0; }
    /// Has `Refresh` called before the next query or step.
    void Invalidate();
    void InvalidateShape();
    /// Reads the pose, size, layer and body from the scene.
    void Refresh();
    /// Brings the obstacle up to date for a step of that length.
    void UpdateObstacle(float seconds);

    Collider& Owner() const { return owner; }
    /// Grows in the order of enabling, and names one unbroken stay in the world.
    std::uint64_t Serial() const { return serial; }
    const std::shared_ptr<const Solid>& GetSolid() const { return solid; }
    /// Of the shape's centre.
    const RigidPose& Pose() const { return pose; }
    const Bounds& GetBounds() const { return bounds; }
    int Layer() const { return layer; }
    bool IsTrigger() const { return owner.isTrigger; }
    BodyProxy* Body() const { return body; }
    bool IsSimulated() const;
    /// Whether it sets off triggers that have no body.
    bool IsMobile() const { return body != nullptr || isCharacter; }
    const PhysicMaterial& Material() const;

    /// What the layer matrix, ignored pairs, shared bodies and joints allow.
    bool MayTouch(const ColliderProxy& other) const;
    void Ignore(Collider& other, bool ignore);
    /// Whether its object or its body's has a `ContactListener`.
    bool IsListenedTo();

    std::optional<SurfacePoint> Meet(const Sweep& sweep) const { return solid->Meet(pose, sweep); }
    std::optional<SurfacePoint> GapTo(const Probe& probe, float within = 0.0f) const {
        return solid->GapTo(pose, probe, within);
    }
    Hit MakeHit(const SurfacePoint& place) const;

private:
    /// Remembers whether an object has a listener, until its newest component is another.
    struct ListenerCheck {
        bool On(const SceneObject& object);

        ObjectId newestComponent = 0;
        bool found = false;
    };

    void OnTransformChanged() override { Invalidate(); }
    void JoinBody(BodyProxy* newBody);
    void RemoveObstacle();

    Collider& owner;
    PhysicsWorld& world;
    const bool isCharacter;
    std::uint64_t serial = 0;
    bool queued = false;
    bool shapeStale = true;
    bool obstacleStale = true;

    std::shared_ptr<const Solid> solid;
    Vec3 scale;
    RigidPose pose;
    Bounds bounds;
    int layer = 0;
    BodyProxy* body = nullptr;
    ColliderTree::Leaf leaf;
    std::unique_ptr<btRigidBody> obstacle;
    std::vector<Ref<Collider>> ignored;
    ListenerCheck ownListeners;
    ListenerCheck bodyListeners;

    friend class BodyProxy;
};

} // namespace engine
