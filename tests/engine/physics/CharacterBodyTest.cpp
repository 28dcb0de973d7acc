/*
 * Drives a character capsule by hand over floors, walls, steps, ramps, rubble and a trigger, and
 * checks where its feet end up and what it reports. The body is a member of the fixture, so it is
 * spawned before the constructor's body lays the floor. A test adds its obstacles and then walks,
 * which alternates a world step with a move.
 */
#include "PhysicsWorldTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

class PhysicsCharacterTest : public PhysicsWorldTest {
protected:
    PhysicsCharacterTest() { Floor(); }

    /// Steers at `velocity`, pressed down as a controller's gravity would.
    void Walk(Vec3 velocity, float seconds) {
        // Stepping first means that nothing runs between the last move and the checks. Rounding
        // keeps a quotient such as 119.99 from costing a frame.
        for (int frame = RoundToInt(seconds / frameTime); frame > 0; --frame) {
            Step();
            body->Move((velocity + Axis::Down * 5.0f) * frameTime);
        }
    }
    Vec3 Feet() const { return body->GetTransform().Position(); }
    void Place(Vec3 feet) { body->GetTransform().SetPosition(feet); }

    // The capsule ends 0.98 - 0.9 = 0.08 above the feet, and the tests expect the same gap at its
    // sides: it halts 0.4 + 0.08 = 0.48 from a wall.
    Ref<CharacterBody> body = Spawn(R"({"name": "Player", "components": {
        "CharacterBody": {"center": [0, 0.98, 0], "height": 1.8, "radius": 0.4}}})")
                                  ->GetComponent<CharacterBody>();
};

} // namespace

TEST_F(PhysicsCharacterTest, SlidesAlongAWallOverItsSeamsAndStopsInACorner) {
    // Five boxes form one wall with its face at x = 1, so the body halts at x = 0.52 and must not
    // catch on the seams at z = 1, 3 and 5.
    for (const float z : {0.0f, 2.0f, 4.0f, 6.0f, 8.0f}) {
        Box("Wall", {1.5f, 2, z}, {1, 4, 2});
    }
    Box("End", {0, 2, 8.5f}, {10, 4, 1});
    const auto log = Listen(body->GetObject());
    Walk({3, 0, 3}, 2);
    EXPECT_THAT(Feet(), IsNear(Vec3(0.52f, 0, 6), 0.02f));
    EXPECT_THAT(body->Velocity(), IsNear(Vec3(0, 0, 3), 0.1f));
    EXPECT_EQ(body->Flags(), CollisionFlags::Sides | CollisionFlags::Below);
    EXPECT_THAT(log->entries, Contains("touch Wall"));

    Walk({3, 0, 3}, 2);
    EXPECT_THAT(Feet(), IsNear(Vec3(0.52f, 0, 7.52f), 0.002f));
    Walk({0, 0, -3}, 1);
    EXPECT_NEAR(Feet().z, 4.52f, 0.01f);
    EXPECT_EQ(body->Flags(), CollisionFlags::Below);
}

TEST_F(PhysicsCharacterTest, ClimbsStepsUpToItsOffsetAtAnyPace) {
    for (const float speed : {0.3f, 4.0f, 20.0f}) {
        for (const float height : {0.1f, 0.29f, 0.33f, 0.6f}) {
            SCOPED_TRACE(fmt::format("{} m at {} m/s", height, speed));
            const auto step = Box("Step", {0, height / 2, 6}, {4, height, 10});
            Place({});
            // Three metres at any speed, in strides from 5 mm to a third of a metre a frame. The
            // step begins at z = 1, so a body that cannot climb it halts near 0.52.
            Walk({0, 0, speed}, 3 / speed);
            EXPECT_NEAR(Feet().y, height < 0.3f ? height : 0.0f, 0.002f);
            EXPECT_EQ(Feet().z > 2.5f, height < 0.3f);
            step->SetActive(false);
        }
    }
}

TEST_F(PhysicsCharacterTest, RestsOnGentleSlopesAndSlidesOffSteepOnes) {
    const auto ramp = Box("Ramp", {0, 0, 2}, {10, 0.01f, 30}, {-35, 0, 0});
    Walk({0, 0, 3}, 2);
    const Vec3 reached = Feet();
    EXPECT_NEAR(reached.z, 6.0f, 0.05f);
    Walk({}, 1);
    EXPECT_THAT(Feet(), IsNear(reached, 0.001f));

    Place({});
    ramp->GetTransform().SetEulerAngles({-55, 0, 0});
    Walk({0, 0, 3}, 3);
    EXPECT_LT(Feet().y, 0.01f);
    Place({0, 6, 5});
    // The slope is about 4.3 high at z = 5. The push covers 2 m in 0.4 s, enough to land, yet so
    // steep a surface must not count as ground.
    Walk({}, 0.4f);
    EXPECT_FALSE(body->IsGrounded());
    Walk({}, 3);
    EXPECT_LT(Feet().y, 0.01f);
}

TEST_F(PhysicsCharacterTest, NoMoveOrShoveCarriesItThroughASurface) {
    Box("Roof", {0, 3, 0}, {10, 0.02f, 10});
    Box("Wall", {0, 1, 1}, {10, 4, 0.02f});
    EXPECT_EQ(body->Move({0, 500, 0}), CollisionFlags::Above);
    EXPECT_EQ(body->Move({0, -500, 500}), CollisionFlags::Sides | CollisionFlags::Below);
    EXPECT_EQ(body->Velocity(), Vec3()) << "no time has passed yet";

    // The face of the press goes from z = -0.5 to 1.3, past the wall at 0.99, so in the end the
    // body has no room left at all.
    const auto press = Box("Press", {0, 1, -1}, {4, 2, 1});
    for (int i = 0; i < 60; ++i) {
        press->GetTransform().Translate({0, 0, 0.03f});
        Walk({}, frameTime);
        ASSERT_LT(Feet().z, 0.52f);
        ASSERT_GT(Feet().y, -0.002f);
    }
    press->SetActive(false);
    Place({0, -0.6f, 0.8f});
    Walk({}, 0.1f);
    EXPECT_THAT(Feet(), IsNear(Vec3(0, 0, 0.51f), 0.002f)) << "placed in the floor and the wall";
}

TEST_F(PhysicsCharacterTest, NeverSinksIntoOrSticksInRubbleOnRoughGround) {
    Spawn(R"({"position": [-10, 0, -10], "components": {"TerrainCollider": {},
        "Terrain": {"data": {"size": 20, "cells": 30, "bumpHeight": 2, "bumpLength": 3}}}})");
    RandomGenerator random(7);
    for (int i = 0; i < 40; ++i) {
        Box("Rubble", Flattened(random.InsideUnitSphere()) * 10.0f + Axis::Up, Vec3(1.2f), ToEuler(random.Rotation()));
    }
    body->GetObject().SetLayer(21);
    Place({0, 5, 0});
    float travelled = 0.0f;
    for (int leg = 0; leg < 100; ++leg) {
        const Vec3 from = Feet();
        Walk(Normalized(Flattened(random.OnUnitSphere() * 8.0f - from)) * 5.0f, 0.4f);
        travelled += Distance(from, Feet());
        // Three spheres along the capsule's core, 0.01 smaller than its radius plus the gap, so
        // the gap must stay free too. Layer 21 keeps the body itself out of this search.
        for (const float height : {0.48f, 0.98f, 1.48f}) {
            ASSERT_FALSE(Physics::AnyInSphere(Feet() + Axis::Up * height, 0.47f, LayerMask().With(0))) << leg;
        }
    }
    EXPECT_GT(travelled, 100.0f);
}

TEST_F(PhysicsCharacterTest, WalksThroughATriggerThatHasNoBody) {
    const auto gate = Box("Gate", {0, 1, 2}, {10, 2, 0.1f});
    gate->GetComponent<Collider>()->SetTrigger(true);
    const auto log = Listen(*gate);
    // Gate and capsule overlap for 0.1 + 2 * 0.4 = 0.9 m, or 0.225 s: about eleven physics steps
    // of 0.02 s, the first of which is the enter.
    Walk({0, 0, 4}, 1);
    EXPECT_THAT(log->entries, ElementsAre("enter Player", "exit Player"));
    EXPECT_NEAR(log->stays, 10, 2);
    EXPECT_NEAR(Feet().z, 4.0f, 0.01f);
}
