/*
 * Gives physics tests short ways to build colliders and bodies, and a listener that records
 * contacts as text. A test makes its objects through the fixture, attaches a log with Listen, runs
 * the world and compares entries such as "hit Wall" in the order they came.
 */
#pragma once

#include "engine/physics/CharacterBody.h"
#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

/// Writes down what its object touches.
class TouchLog final : public engine::Component, public engine::ContactListener {
public:
    void OnCollisionEnter(const engine::Collision& collision) override {
        // Stored before Note, which may switch the object off. A later hit overwrites both values.
        lastImpact = collision.relativeVelocity;
        lastContact = collision.contacts.front();
        Note("hit", *collision.collider);
    }
    void OnCollisionExit(const engine::Collision& collision) override { Note("part", *collision.collider); }
    void OnTriggerEnter(engine::Collider& other) override { Note("enter", other); }
    // Counted apart, since the number of stays depends on timing and would spoil exact comparisons
    // of the entries.
    void OnTriggerStay(engine::Collider&) override { ++stays; }
    void OnTriggerExit(engine::Collider& other) override { Note("exit", other); }
    void OnCharacterHit(const engine::Hit& hit) override { Note("touch", *hit.collider); }

    std::vector<std::string> entries;
    int stays = 0;
    engine::Vec3 lastImpact;
    engine::ContactPoint lastContact;
    bool leaveAtFirstTouch = false;

private:
    void Note(const std::string& what, const engine::Collider& other) {
        entries.push_back(what + " " + other.Name());
        // The entry is written first, so the touch that switches the object off is still on
        // record.
        if (leaveAtFirstTouch) {
            GetObject().SetActive(false);
        }
    }
};

class PhysicsWorldTest : public WorldTest {
protected:
    using Vec3 = engine::Vec3;

    // The size goes to the collider and not to the transform's scale. Without a body the box is
    // static; the angles are in degrees.
    engine::Ref<engine::SceneObject> Box(std::string name, Vec3 center, Vec3 size, Vec3 euler = {}) {
        const auto object = engine::CreateObject(std::move(name));
        object->GetTransform().SetPose(center, engine::FromEuler(euler));
        object->AddComponent<engine::BoxCollider>()->SetSize(size);
        return object;
    }
    /// As long as a street, with its top at height 0.
    engine::Ref<engine::SceneObject> Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 400}); }
    engine::Ref<engine::RigidBody> Crate(Vec3 center, float size = 1.0f) {
        return Box("Crate", center, Vec3(size))->AddComponent<engine::RigidBody>();
    }
    engine::Ref<engine::RigidBody> Ball(Vec3 center, float radius) {
        const auto object = engine::CreateObject("Ball");
        object->GetTransform().SetPosition(center);
        object->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        return object->AddComponent<engine::RigidBody>();
    }
    static engine::Ref<TouchLog> Listen(engine::SceneObject& object) { return object.AddComponent<TouchLog>(); }
};
