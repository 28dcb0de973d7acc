/*
 * Drives physics from two phases of the frame. The fixed step refreshes changed colliders,
 * simulates, writes the poses back, looks for trigger overlaps and tells the listeners last. In
 * the input phase the bodies' transforms are read and then written again at a fraction between
 * steps. Colliders, bodies and joints are held as bare pointers, so each must be taken out of
 * these lists before it goes.
 */
#include "engine/physics/simulation/PhysicsWorld.h"

#include "engine/frame/World.h"
#include "engine/physics/PhysicsSettings.h"

#include <algorithm>

namespace engine {

// Default settings supply the gravity that remains if the project has none of its own.
PhysicsWorld::PhysicsWorld() : gravity(PhysicsSettings().gravity) {
    Guarded(*this, [this] { ReadSettings(); });
    World::On(Phase::Physics).Add(this, &PhysicsWorld::Step);
    World::On(Phase::Input).Add(this, &PhysicsWorld::Interpolate);
}

void PhysicsWorld::ReadSettings() {
    const Ref<PhysicsSettings> settings = Assets::Find<PhysicsSettings>("Project/Physics");
    if (!settings) {
        return;
    }
    gravity = settings->gravity;
    if (settings->passThrough.IsNull()) {
        return;
    }
    for (const Data& rule : settings->passThrough.Members()) {
        // The key names one layer and the value the layers it passes through. Stating a rule from
        // one side is enough, as `SetLayersCollide` records it for both.
        const int layer = Layers::Read(rule.KeyAsValue());
        LayerMask others;
        ReadPlain(others, rule);
        for (int other = 0; other < Layers::Count; ++other) {
            if (others.Has(other)) {
                SetLayersCollide(layer, other, false);
            }
        }
    }
}

void PhysicsWorld::Sync() {
    // `Refresh` must not add to `changed`, since growth would break this loop.
    for (ColliderProxy* collider : changed) {
        collider->Refresh();
    }
    changed.clear();
}

void PhysicsWorld::SetGravity(Vec3 value) {
    gravity = value;
    WakeAll();
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    // Both masks change together, so the answer is the same whichever layer is asked. `at` throws
    // for a layer out of range.
    passThrough.at(a) = collide ? passThrough.at(a).Without(b) : passThrough.at(a).With(b);
    passThrough.at(b) = collide ? passThrough.at(b).Without(a) : passThrough.at(b).With(a);
    WakeAll();
}

std::uint64_t PhysicsWorld::Add(ColliderProxy& collider) {
    colliders.push_back(&collider);
    if (collider.IsTrigger()) {
        triggers.push_back(&collider);
    }
    return ++lastSerial;
}

void PhysicsWorld::Remove(ColliderProxy& collider, ColliderTree::Leaf& leaf) {
    std::erase(colliders, &collider);
    std::erase(triggers, &collider);
    // Otherwise the next `Sync` would refresh a collider that has left.
    std::erase(changed, &collider);
    tree.Remove(leaf);
}

void PhysicsWorld::InvalidateColliders(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        const auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider != nullptr && collider->proxy) {
            collider->proxy->Invalidate();
        }
    }
}

void PhysicsWorld::SetSimulated(BodyProxy& body, bool simulate) {
    // Erasing first keeps a body from being listed, and thus stepped, twice.
    std::erase(simulated, &body);
    if (simulate) {
        simulated.push_back(&body);
    }
}

void PhysicsWorld::Step() {
    Sync();
    Simulate(Time::FixedStep());
    WriteTransforms(1.0f);
    // Writing the poses may have changed colliders again, and the trigger search below relies on
    // their present place.
    Sync();
    tree.Tidy();
    for (ColliderProxy* trigger : triggers) {
        if (!trigger->GetSolid()->IsEmpty()) {
            FindTriggerOverlaps(*trigger);
        }
    }
    contacts.Deliver();
}

void PhysicsWorld::Simulate(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    for (ColliderProxy* collider : colliders) {
        collider->UpdateObstacle(seconds);
    }
    for (BodyProxy* body : simulated) {
        body->Refresh();
    }
    // Joints come after the bodies' refresh and before the step: a new constraint reads mass and
    // mass frame, and has to be in the world when Bullet steps.
    for (JointProxy* joint : joints) {
        joint->BeforeStep();
    }
    for (BodyProxy* body : simulated) {
        body->BeforeStep(seconds);
    }
    dynamics.Step(seconds);
    for (BodyProxy* body : simulated) {
        body->AfterStep();
    }
}

void PhysicsWorld::Interpolate() {
    // All bodies are read before any is written, or writing would replace a transform that had not
    // been read yet.
    for (BodyProxy* body : simulated) {
        body->ReadTransform();
    }
    WriteTransforms(Time::PhysicsStepFraction());
}

void PhysicsWorld::WriteTransforms(float fraction) {
    // Parents first, because writing one moves the bodies below it.
    std::ranges::sort(simulated, {},
                      [](const BodyProxy* body) { return std::pair(body->Depth(), body->Owner().Id()); });
    for (BodyProxy* body : simulated) {
        body->WriteTransform(fraction);
    }
}

void PhysicsWorld::FindTriggerOverlaps(ColliderProxy& trigger) {
    // The answer lasts only until the tree's next question, so nothing in this loop may ask it
    // one.
    for (ColliderProxy* other : tree.Within(trigger.GetBounds(), CollisionMask(trigger.Layer()))) {
        // Two triggers find each other in turn, and only the lower serial reports: with 3 and 8,
        // the search from 8 skips 3.
        const bool foundFromOtherSide = other->IsTrigger() && other->Serial() < trigger.Serial();
        // The exact shape test stands last, so that it runs only for pairs that pass the cheaper
        // checks.
        if (!foundFromOtherSide && (trigger.IsMobile() || other->IsMobile()) && trigger.MayTouch(*other) &&
            (trigger.IsListenedTo() || other->IsListenedTo()) &&
            trigger.GetSolid()->Holds(trigger.Pose(), *other->GetSolid(), other->Pose())) {
            contacts.AddTriggerOverlap(trigger, *other);
        }
    }
}

void PhysicsWorld::WakeAll() {
    // A sleeping body would not react to new gravity or layer rules until something else woke it.
    for (BodyProxy* body : simulated) {
        body->Bullet().activate();
    }
}

} // namespace engine
