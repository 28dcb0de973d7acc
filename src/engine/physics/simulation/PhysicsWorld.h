#pragma once

#include "engine/physics/simulation/BodyProxy.h"
#include "engine/physics/simulation/ColliderProxy.h"
#include "engine/physics/simulation/ColliderTree.h"
#include "engine/physics/simulation/ContactTracker.h"
#include "engine/physics/simulation/Dynamics.h"
#include "engine/physics/simulation/JointProxy.h"

namespace engine {

/// A collider that a query found, and where.
struct Encounter {
    explicit operator bool() const { return collider != nullptr; }

    ColliderProxy* collider = nullptr;
    SurfacePoint place;
};

/// The service that holds every enabled collider and joint and every simulated body, and runs the physics step.
class PhysicsWorld final : public Object {
public:
    PhysicsWorld();
    std::string DebugName() const override { return "Physics"; }

    /// Refreshes the colliders that have changed. Every query begins with it.
    void Sync();
    /// The first collider of `layers` that `accepts` lets the sweep meet.
    template <class Accepts>
    Encounter FirstAlong(Sweep sweep, LayerMask layers, Accepts accepts) {
        Encounter first;
        for (ColliderProxy* collider : tree.Along(sweep, layers)) {
            const auto met = accepts(*collider) ? collider->Meet(sweep) : std::nullopt;
            if (met && (!first || met->distance < first.place.distance)) {
                first = {collider, *met};
                sweep.range = met->distance;
            }
        }
        return first;
    }

    ColliderTree& Tree() { return tree; }
    Dynamics& GetDynamics() { return dynamics; }
    const PhysicMaterial& DefaultMaterial() const { return defaultMaterial; }
    Vec3 Gravity() const { return gravity; }
    void SetGravity(Vec3 value);
    LayerMask CollisionMask(int layer) const { return ~passThrough.at(layer); }
    void SetLayersCollide(int a, int b, bool collide);

    /// Gives the collider's serial.
    std::uint64_t Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider, ColliderTree::Leaf& leaf);
    void QueueRefresh(ColliderProxy& collider) { changed.push_back(&collider); }
    void InvalidateColliders(const SceneObject& object);
    void SetSimulated(BodyProxy& body, bool simulate);
    void Add(JointProxy& joint) { joints.push_back(&joint); }
    void Remove(JointProxy& joint) { std::erase(joints, &joint); }

private:
    void ReadSettings();
    void Step();
    void Simulate(float seconds);
    void Interpolate();
    void WriteTransforms(float fraction);
    void FindTriggerOverlaps(ColliderProxy& trigger);
    void WakeAll();

    Vec3 gravity;
    std::array<LayerMask, Layers::Count> passThrough{};
    PhysicMaterial defaultMaterial;

    ColliderTree tree;
    ContactTracker contacts;
    Dynamics dynamics{contacts};
    std::vector<ColliderProxy*> colliders;
    /// Those of `colliders` that are triggers, in the same order: a physics step looks for their overlaps without
    /// reading every collider. A collider that becomes a trigger or stops being one leaves the world and enters it
    /// again.
    std::vector<ColliderProxy*> triggers;
    std::vector<ColliderProxy*> changed;
    std::vector<BodyProxy*> simulated;
    std::vector<JointProxy*> joints;
    std::uint64_t lastSerial = 0;
};

} // namespace engine
