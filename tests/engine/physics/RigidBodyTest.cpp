/*
 * Checks forces, impacts, friction, sleep, layers, triggers and interpolation by building a small
 * scene, running it and comparing positions, speeds or a contact log with worked values. Physics
 * advances in steps of 0.02 s while a frame lasts frameTime, so the tests that want one physics
 * step per frame set it to 0.02.
 */
#include "PhysicsWorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using PhysicsBodyTest = PhysicsWorldTest;

TEST_F(PhysicsBodyTest, ForcesWorkStraightAfterActivationAndDeactivationClearsThem) {
    // A push of 10 on a mass of 2 over one step of 0.02 s: 10 / 2 * 0.02 = 0.1, 10 * 0.02 = 0.2,
    // 10 / 2 = 5, and plainly 10.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.1f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 5.0f},
                                                 {ForceMode::VelocityChange, 10.0f}};
    frameTime = 0.02f;
    const auto crate = Crate({});
    crate->SetMass(2);
    crate->SetUseGravity(false);
    for (const auto& [mode, speed] : cases) {
        // Switching off and on drops the speed left by the case before, which would otherwise add
        // to this one.
        crate->GetObject().SetActive(false);
        crate->GetObject().SetActive(true);
        crate->GetTransform().SetPosition({100, 0, 0});
        crate->AddForce({0, 0, 10}, mode);
        // Three steps, though the force acts during one: if it lasted, the first case would reach
        // 0.3.
        Step(3);
        EXPECT_THAT(crate->Velocity(), IsNear(Vec3(0, 0, speed), 0.001f));
        EXPECT_THAT(crate->AngularVelocity(), IsNear(Vec3(), 0.001f));
        EXPECT_NEAR(crate->GetTransform().Position().x, 100.0f, 0.001f);
    }
    crate->AddTorque({0, 1, 0}, ForceMode::Impulse);
    // A cube of side 1 and mass 2 has an inertia of 2 / 6, so an impulse of 1 gives 3, readable
    // before the next step.
    EXPECT_THAT(crate->AngularVelocity(), IsNear(Vec3(0, 3, 0), 0.01f));
}

TEST_F(PhysicsBodyTest, AnExplosionFadesWithTheDistanceToTheSurface) {
    const auto near = Ball({3, 0, 0}, 1);
    const auto beyond = Ball({0, 0, 12}, 1);
    near->AddExplosion(10, {}, 10, 2, ForceMode::Impulse);
    beyond->AddExplosion(10, {}, 10, 2, ForceMode::Impulse);
    // The ball's nearest point is 2 away, which leaves 1 - 2 / 10 = 0.8 of the 10. Lowering the
    // blast by 2 aims it from (0, -2, 0) at (2, 0, 0), hence the diagonal. The other ball's
    // surface is 11 away, out of reach.
    EXPECT_THAT(near->Velocity(), IsNear(Normalized(Vec3(1, 1, 0)) * 8.0f, 0.01f));
    EXPECT_EQ(beyond->Velocity(), Vec3());
}

TEST_F(PhysicsBodyTest, AFastBulletHitsAThinRecedingWallOnceWithAllItsSpeed) {
    for (const float speed : {8.0f, 60.0f, 900.0f}) {
        SCOPED_TRACE(speed);
        const auto wall = Box("Wall", {0, 0, 3}, {4, 4, 0.02f});
        wall->AddComponent<RigidBody>()->SetKinematic(true);
        const auto wallLog = Listen(*wall);
        const auto bullet = Ball({}, 0.02f);
        const auto log = Listen(bullet->GetObject());
        // Taking the bullet away at its first touch leaves no bounce that could add entries.
        log->leaveAtFirstTouch = true;
        bullet->SetUseGravity(false);
        bullet->SetVelocity({0, 0, speed});
        for (int frame = 0; frame < 60 && log->entries.empty(); ++frame) {
            wall->GetTransform().Translate({0, 0, 2 * frameTime});
            Step();
        }
        EXPECT_THAT(log->entries, ElementsAre("hit Wall"));
        EXPECT_THAT(wallLog->entries, ElementsAre("hit Ball"));
        // The wall's velocity minus the bullet's, as it was before the impact: -898 at 900 m/s.
        // Such a bullet covers 18 m in one step, against a wall 0.02 thick.
        EXPECT_NEAR(log->lastImpact.z, 2 - speed, 1.5f);
        EXPECT_THAT(log->lastContact.normal, IsNear(Axis::Back, 0.01f));
        EXPECT_NEAR(log->lastContact.point.z, wall->GetTransform().Position().z - 0.01f, 0.005f);
        wall->SetActive(false);
    }
}

TEST_F(PhysicsBodyTest, BodiesRestSleepAndWakeWhenTheirSupportGoes) {
    const auto floor = Floor();
    const auto lower = Crate({0, 0.6f, 150});
    const auto upper = Crate({0, 1.7f, 150});
    const auto shell = Crate({5, 1, 150}, 0.03f);
    ASSERT_TRUE(RunUntil([&] { return lower->IsSleeping() && upper->IsSleeping() && shell->IsSleeping(); }));
    EXPECT_THAT(upper->GetTransform().Position(), IsNear(Vec3(0, 1.5f, 150), 0.02f));
    EXPECT_NEAR(shell->GetTransform().Position().y, 0.015f, 0.005f);
    Destroy(floor);
    // Losing the floor has to wake the sleeping stack. A second of free fall is about 4.9 m, which
    // takes the upper crate from 1.5 to about -3.4.
    Run(1);
    EXPECT_LT(upper->Position().y, -2.0f);
}

TEST_F(PhysicsBodyTest, MaterialsCombineByTheStrongerMode) {
    Floor();
    PhysicMaterial ice;
    ice.staticFriction = ice.dynamicFriction = 0.0f;
    ice.frictionCombine = Combine::Minimum;
    PhysicMaterial rubber;
    rubber.bounciness = 0.8f;
    rubber.bounceCombine = Combine::Maximum;
    const auto plain = Crate({0, 0.5f, 0});
    const auto slippery = Crate({3, 0.5f, 0});
    const auto bouncy = Ball({6, 2.25f, 0}, 0.25f);
    slippery->GetComponent<Collider>()->SetMaterial(ice);
    bouncy->GetComponent<Collider>()->SetMaterial(rubber);
    plain->SetVelocity({0, 0, 4});
    slippery->SetVelocity({0, 0, 4});
    // The ball falls 2 m in 0.64 s and rises for another 0.51 s, so this ends at the top of its
    // first bounce, 2 * 0.8 * 0.8 = 1.28 up.
    Run(1.15f);
    // Braking distance, the speed squared over twice friction times gravity: about 1.36 m, covered
    // in 0.7 s.
    EXPECT_NEAR(plain->Position().z, 4 * 4 / (2 * 0.6f * 9.81f), 0.15f);
    EXPECT_NEAR(slippery->Velocity().z, 4.0f, 0.05f);
    EXPECT_NEAR(bouncy->Position().y, 0.25f + 2 * 0.8f * 0.8f, 0.2f);
}

TEST_F(PhysicsBodyTest, LayersAndIgnoredPairsPassThroughButStayVisibleToRays) {
    const int shellLayer = *Layers::Find("Physics Shell");
    EXPECT_FALSE(Physics::LayersCollide(shellLayer, shellLayer));
    const auto floor = Floor();
    floor->SetLayer(*Layers::Find("Player"));
    const auto shell = Crate({0, 1, 0});
    shell->GetObject().SetLayer(shellLayer);
    const auto crate = Crate({3, 1, 0});
    Run(4);
    EXPECT_LT(shell->Position().y, -5.0f);
    // Starts below the floor, so what it meets is the shell, still falling.
    EXPECT_TRUE(Physics::CastRay({{0, -3, 0}, Axis::Down}));
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.01f);
    Physics::IgnoreCollision(*crate->GetComponent<Collider>(), *floor->GetComponent<Collider>());
    Run(2);
    EXPECT_LT(crate->Position().y, -5.0f);
}

TEST_F(PhysicsBodyTest, ABodyOfSeveralCollidersReportsTheOneThatTouched) {
    const auto log = Listen(*Floor());
    // Contacts reach a disabled listener too, as the entries expected below show.
    log->SetEnabled(false);
    const auto table = Crate({0, 2, 0});
    Box("Foot", {0, 1, 0}, {2, 0.5f, 2})->GetTransform().SetParent(table->GetTransform());
    Run(2);
    // The foot rests with its centre at 0.25, and the table's centre is 1 above that.
    EXPECT_NEAR(table->Position().y, 1.25f, 0.02f);
    table->SetVelocity({0, 8, 0});
    Run(0.3f);
    EXPECT_THAT(log->entries, ElementsAre("hit Foot", "part Foot"));
}

TEST_F(PhysicsBodyTest, AKinematicBodyShovesASleepingOne) {
    Floor();
    const auto crate = Crate({0, 0.5f, 2});
    const auto pusher = Crate({0, 0.6f, 0});
    pusher->SetKinematic(true);
    ASSERT_TRUE(RunUntil([&] { return crate->IsSleeping(); }));
    // Must have no effect on a kinematic body: the pusher is expected to stay at a height of 0.6.
    pusher->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    for (int frame = 0; frame < 120; ++frame) {
        pusher->GetTransform().Translate({0, 0, 0.025f});
        Step();
    }
    // The pusher travels 120 * 0.025 = 3, which puts its face at 3.5 and the crate's centre half a
    // metre further.
    EXPECT_NEAR(crate->Position().z, 4.0f, 0.15f);
    EXPECT_THAT(pusher->Position(), IsNear(Vec3(0, 0.6f, 3), 0.001f));
}

TEST_F(PhysicsBodyTest, EachEnablingOfATriggerOverARestingBodyIsAnEnter) {
    Floor();
    const auto crate = Crate({0, 0.5f, 0});
    const auto blow = Box("Blow", {0, 0.5f, 0}, Vec3(2))->GetComponent<Collider>();
    blow->SetTrigger(true);
    blow->SetEnabled(false);
    const auto log = Listen(blow->GetObject());
    ASSERT_TRUE(RunUntil([&] { return crate->IsSleeping(); }));
    EXPECT_THAT(log->entries, IsEmpty());
    for (int i = 0; i < 2; ++i) {
        blow->SetEnabled(true);
        Step(3);
        blow->SetEnabled(false);
    }
    // Disabling the trigger ends the overlap without an exit, and the next enabling finds the
    // sleeping crate anew.
    EXPECT_THAT(log->entries, ElementsAre("enter Crate", "enter Crate"));
}

TEST_F(PhysicsBodyTest, AColliderReportsOverlapsOnlyWhileItIsATrigger) {
    Floor();
    const auto crate = Crate({0, 0.5f, 0});
    const auto blow = Box("Blow", {0, 0.5f, 0}, Vec3(2))->GetComponent<Collider>();
    const auto log = Listen(blow->GetObject());
    ASSERT_TRUE(RunUntil([&] { return crate->IsSleeping(); }));
    log->entries.clear();
    for (const bool trigger : {true, false, true}) {
        blow->SetTrigger(trigger);
        Step(3);
    }
    // Changing the kind of collider begins a new contact, while the old one ends with neither an
    // exit nor a part.
    EXPECT_THAT(log->entries, ElementsAre("enter Crate", "hit Crate", "enter Crate"));
}

TEST_F(PhysicsBodyTest, AnInterpolatedBodyMovesEvenlyWhileItIsTurnedEveryFrame) {
    const auto crate = Crate({});
    crate->SetInterpolate(true);
    crate->SetConstraints(Freeze::PositionY);
    crate->SetRotationFrozen(true);
    crate->SetVelocity({0, 5, 6});
    Step(5);
    for (int frame = 1; frame <= 30; ++frame) {
        const Vec3 before = crate->GetTransform().Position();
        crate->GetTransform().Rotate({0, 1, 0});
        Step();
        // A physics step moves the crate 6 * 0.02 = 0.12 but a frame 0.1, so without interpolation
        // frames would show 0.12 or nothing. Turning it must not throw its position back to the
        // last step.
        ASSERT_THAT(crate->GetTransform().Position() - before, IsNear(Vec3(0, 0, 0.1f), 0.001f));
    }
    EXPECT_NEAR(crate->GetTransform().EulerAngles().y, 30.0f, 0.01f);
}

TEST_F(PhysicsBodyTest, ADrivenCapsuleKeepsOneContactAlongAStreetWhileItCrouches) {
    Floor();
    const auto body = Spawn(R"({"position": [7, 0, -150], "components": {"CapsuleCollider": {"center": [0, 1, 0]},
        "RigidBody": {"mass": 70, "constraints": "Rotation"}}})")
                          ->GetComponent<RigidBody>();
    const auto capsule = body->GetComponent<CapsuleCollider>();
    const auto log = Listen(body->GetObject());
    frameTime = 0.02f;
    for (int step = 0; step < 2000; ++step) {
        // Relies on Lerp to clamp, as the fraction runs from -50 to almost 50: the height is 2 up
        // to step 1000, 1.6 at step 1010 and 1.2 from step 1020.
        const float height = Lerp(2.0f, 1.2f, static_cast<float>(step - 1000) / 20.0f);
        capsule->SetHeight(height);
        // Half the height as centre keeps the lower end at the body's origin, so crouching does
        // not lift it off the floor.
        capsule->SetCenter({0, height / 2, 0});
        body->SetVelocity({0, -1, 6});
        Step();
        ASSERT_NEAR(body->Position().y, 0.0f, 0.01f) << step;
    }
    EXPECT_NEAR(body->Position().x, 7.0f, 0.05f);
    EXPECT_THAT(log->entries, ElementsAre("hit Floor"));
}
