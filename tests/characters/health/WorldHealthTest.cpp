/*
 * Tests explosions, breakable objects and respawn pads in a simulated world. Scenes come from JSON
 * text, deaths are set off by direct calls, and Run moves time on until the effects can be read.
 * The respawn tests share the `dummy` and `pad` references, which are empty until LoadRespawnScene
 * has run, so that call must come before KillDummy.
 */
#include "characters/health/DestructibleObject.h"
#include "characters/health/ExplosionObject.h"
#include "characters/health/ObjectRespawner.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/MeshRenderer.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules;

namespace {

// The using declaration makes OnDead public, so a test can set off the death without using up
// health first.
struct LitExplosive final : ExplosionObject {
    using ExplosionObject::OnDead;
};
struct SmashedDestructible final : DestructibleObject {
    using DestructibleObject::OnDead;
};

class WorldHealthTest : public WorldTest {
protected:
    WorldHealthTest() { RegisterTypes<LitExplosive, SmashedDestructible>(); }

    void LoadRespawnScene() {
        // The pad differs from the dummy in place and by a quarter turn, so a respawn shows in
        // both position and facing.
        LoadScene(R"([
            { "name": "Dummy", "components": { "ObjectHealth": { "maxHealth": 150 } } },
            { "name": "Pad", "position": [4, 1, 0], "rotation": [0, 90, 0],
              "components": { "ObjectRespawner": { "target": "@Dummy" } } } ])");
        dummy = Get<ObjectHealth>("Dummy");
        pad = Get<ObjectRespawner>("Pad");
    }

    void KillDummy() {
        dummy->TakeDamage(1000, {});
        // 1000 damage exceeds the maximum of 150; the death callback is then raised by hand.
        dummy->OnDeadCallback.Raise(nullptr);
    }

    Ref<ObjectHealth> dummy;
    Ref<ObjectRespawner> pad;
};

TEST_F(WorldHealthTest, AnExplosionHurtsAndThrowsWhatIsInRangeAndLastsAsLongAsItsSound) {
    LoadScene(R"([
        { "name": "Barrel", "components": { "MeshRenderer": {}, "LitExplosive": {
            "explosionRadius": 5, "explosionDamage": 40, "explosionForce": 10, "hideMesh": true, "destroyEmit": true,
            "audioClip": { "layers": { "boom": { "decay": 2 } } } } } },
        { "name": "Near", "position": [4, 0, 0],
          "components": { "ObjectHealth": {}, "BoxCollider": {}, "RigidBody": { "useGravity": false } } },
        { "name": "Twice", "position": [0, 0, 3],
          "components": { "ObjectHealth": {}, "BoxCollider": {}, "SphereCollider": {} } },
        { "name": "Far", "position": [-6, 0, 0], "components": { "ObjectHealth": {}, "BoxCollider": {} } } ])");
    const auto barrel = Get<LitExplosive>("Barrel");

    barrel->OnDead();
    barrel->OnDead();
    // Two calls of OnDead make one explosion: 100 - 40 = 60, not 20. Damage lands once per
    // collider, so the object with two ends at 100 - 2 * 40 = 20, and 6 m is outside the radius of
    // 5.
    EXPECT_EQ(Get<ObjectHealth>("Near")->GetHealth(), 60);
    EXPECT_EQ(Get<ObjectHealth>("Twice")->GetHealth(), 20);
    EXPECT_EQ(Get<ObjectHealth>("Far")->GetHealth(), 100);

    Destroy(Find("Twice"));
    Run(1.9f);
    // The sound decays for 2 s, so the barrel still exists at 1.9 s, with its mesh hidden, and is
    // gone at 2.2 s.
    ASSERT_TRUE(barrel);
    EXPECT_GT(Get<RigidBody>("Near")->Velocity().x, 1.0f);
    EXPECT_FALSE(barrel->GetComponent<MeshRenderer>()->IsEnabled());
    Run(0.3f);
    EXPECT_FALSE(barrel);
}

TEST_F(WorldHealthTest, PiecesHoldTogetherUntilDeath) {
    LoadScene(R"([{ "name": "Wall", "components": { "SmashedDestructible": {} }, "children": [
        { "name": "Lost", "position": [3, 0, 0], "components": { "BoxCollider": {}, "RigidBody": {} } },
        { "name": "Brick", "components": { "BoxCollider": {}, "RigidBody": {} } } ] }])");
    Destroy(Find("Lost"));
    Run(0.5f);
    EXPECT_EQ(Get<Transform>("Brick")->Position().y, 0);

    Get<SmashedDestructible>("Wall")->OnDead();
    Run(0.5f);
    // Half a second of free fall covers about 0.5 * 9.81 * 0.25 = 1.2 m.
    EXPECT_LT(Get<Transform>("Brick")->Position().y, -1);
}

TEST_F(WorldHealthTest, ADeadTargetComesBackOnThePadUnlessItIsRevivedOrDestroyedFirst) {
    LoadRespawnScene();
    KillDummy();
    dummy->ApplyHealth(10);
    Run(3.0f);
    EXPECT_EQ(dummy->GetTransform().Position(), Vec3());

    KillDummy();
    Run(2.4f);
    EXPECT_FALSE(dummy->IsAlive());
    Run(0.2f);
    EXPECT_EQ(dummy->GetHealth(), 150);
    EXPECT_EQ(dummy->GetTransform().Position(), Vec3(4, 1, 0));
    EXPECT_THAT(dummy->GetTransform().Forward(), IsNear(Axis::Right, 1e-4f));

    KillDummy();
    Destroy(dummy->GetObject());
    // No expectation follows: the wait just has to run out with its target gone.
    Run(3.0f);
}

TEST_F(WorldHealthTest, ARespawnCanBeScatteredInTimeAndOverALevelDisc) {
    LoadRespawnScene();
    pad->InCircle(true);
    pad->RandomizeTimer(true);
    pad->SetMaxTimer(3.0f);
    KillDummy();
    Run(2.45f);
    EXPECT_FALSE(dummy->IsAlive());
    Run(0.6f);
    const Vec3 offset = dummy->GetTransform().Position() - Vec3(4, 1, 0);
    // Left at the origin, the dummy would have an offset of (-4, -1, 0), so a y of 0 also proves
    // that it came back within 3.05 s.
    EXPECT_EQ(offset.y, 0);
    EXPECT_THAT(Length(offset), testing::AllOf(testing::Gt(0.0f), testing::Le(2.5f)));
}

TEST_F(WorldHealthTest, ARespawnerListensOnlyWhileEnabledAndSurvivesBeingHiddenInMidWait) {
    LoadRespawnScene();
    KillDummy();
    pad->GetObject().SetActive(false);
    pad->SetTarget(nullptr);
    pad->SetTarget(dummy);
    pad->GetObject().SetActive(true);

    pad->SetEnabled(false);
    KillDummy();
    Run(3.0f);
    // Neither the wait begun before the pad was hidden nor the death raised while it is disabled
    // may bring the dummy back.
    EXPECT_FALSE(dummy->IsAlive());

    pad->SetEnabled(true);
    KillDummy();
    Run(3.0f);
    EXPECT_TRUE(dummy->IsAlive());
}

} // namespace
