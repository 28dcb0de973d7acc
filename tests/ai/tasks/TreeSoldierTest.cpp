/*
 * Plays the shipped soldier through whole fights in a small yard and judges him from outside, by
 * his position, his crouch flag and the harm he does. Intrude must come before Wound, Harm or
 * Deals, because they all use the current intruder. The waiting helpers run frames until something
 * happens or 40 seconds pass, and return whether it did. The second fixture first brings the
 * soldier into a named activity, then upsets it by destroying his target or deactivating him.
 */
#include "ai/tree/GlobalVariablesStorage.h"
#include "characters/health/ObjectHealth.h"
#include "engine/animation/Animator.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::AIModules::BehaviourTree;
using TarnwickFPSRuntime::SystemModules::ObjectHealth;

namespace {

// Beyond the low wall but inside the yard, which ends at z 20. OutOfSight is far outside it.
constexpr Vec3 InView{0, 0, 10};
constexpr Vec3 OutOfSight{0, 0, 200};

/// The shipped soldier in a yard: two posts, and a low wall between them and the place where intruders appear.
class TreeSoldierTest : public WorldTest {
protected:
    TreeSoldierTest() : WorldTest(Shipped::Everything) {
        // The ground's top is at y 0. The wall is 0.8 m high and its near face is at z 1.7, so the
        // cover expected around z 0.9 is on the soldier's side.
        LoadScene(R"([
            { "name": "Yard", "components": { "NavigationSurface": {} }, "children": [
                { "layer": "Ground", "position": [0, -0.5, 0], "components": { "BoxCollider": { "size": [30, 1, 40] } } },
                { "layer": "Walls", "position": [0, 0.4, 2], "components": { "BoxCollider": { "size": [2, 0.8, 0.6] } } }
            ] },
            { "name": "South", "tag": "Patrol Post", "position": [0, 0, -4] },
            { "name": "North", "tag": "Patrol Post", "position": [0, 0, -1] }
        ])");
        soldier = Spawn(R"({ "$extends": "Range/TreeSoldier", "position": [0, 0, -2.5] })");
    }

    void Intrude(Vec3 place) {
        // The intruder is turned to face the soldier and, at 1.8 m, stands taller than the wall.
        // Harm subtracts from the same 1000, so both numbers must change together.
        intruder = Spawn(R"({ "tag": "Player", "layer": "Player", "rotation": [0, 180, 0], "components": {
            "CapsuleCollider": { "center": [0, 0.9, 0], "height": 1.8 },
            "ObjectHealth": { "health": 1000, "maxHealth": 1000 } } })");
        intruder->GetTransform().SetPosition(place);
    }
    void Wound(float amount) { soldier->GetComponent<ObjectHealth>()->TakeDamage(amount, {intruder->GetTransform()}); }

    Vec3 Place() const { return soldier->GetTransform().Position(); }
    float Harm() const { return 1000.0f - intruder->GetComponent<ObjectHealth>()->GetHealth(); }
    bool IsCrouched() const { return soldier->GetComponent<Animator>()->GetBool("IsCrouched"); }
    bool Reaches(Vec3 place, float within = 0.6f) {
        return RunUntil([&] { return Distance(Place(), place) < within; }, 40.0f);
    }
    // The posts are 3 m apart and the reach is 0.6 m, so one place cannot satisfy two legs. Ending
    // where it began proves a full round.
    bool Patrols() { return Reaches({0, 0, -4}) && Reaches({0, 0, -1}) && Reaches({0, 0, -4}); }
    bool Deals(float harm) {
        // The starting harm is captured when the lambda is made, so the amount is counted from
        // this call and not from the intruder's arrival.
        return RunUntil([&, before = Harm()] { return Harm() >= before + harm; }, 40.0f);
    }

    Ref<SceneObject> soldier;
    Ref<SceneObject> intruder;
};

TEST_F(TreeSoldierTest, PatrolsTakesCoverShootsReloadsSearchesAndReturns) {
    ASSERT_TRUE(Patrols());

    Intrude(InView);
    ASSERT_TRUE(RunUntil([&] { return IsCrouched(); }, 20.0f));
    EXPECT_THAT(Place(), IsNear(Vec3(0, 0, 0.9f), 0.8f));
    EXPECT_EQ(GlobalVariablesStorage::Current()->GetVariable<Vector3Variable>("lastSeen")->GetValue(), InView);
    EXPECT_EQ(Harm(), 0.0f);

    // A magazine is worth 16.
    ASSERT_TRUE(Deals(18.0f));
    // 18 is more than one magazine gives, so he has reloaded by now, and he must still be in
    // cover.
    EXPECT_THAT(Place(), IsNear(Vec3(0, 0, 0.9f), 0.8f));

    intruder->GetTransform().SetPosition(OutOfSight);
    // The intruder is already far away, so the soldier is walking to where he last saw it.
    EXPECT_TRUE(Reaches(InView, 1.2f));
    EXPECT_TRUE(Patrols());
}

TEST_F(TreeSoldierTest, ClosesInToStrikeAndRunsWhenBadlyHurt) {
    Intrude(InView);
    ASSERT_TRUE(Deals(2.0f));
    // This is 2.5 m from the soldier, outside the 1.2 m awaited below, so he has to walk up to it.
    const Vec3 near = Place() + Vec3(2, 0, 1.5f);
    intruder->GetTransform().SetPosition(near);
    ASSERT_TRUE(Reaches(near, 1.2f));
    const float before = Harm();
    ASSERT_TRUE(Deals(1.0f));
    // A whole magazine is worth 16, so 10 in one go is a strike and not a shot.
    EXPECT_EQ(Harm() - before, 10.0f);

    Wound(30.0f);
    Run(2.0f);
    EXPECT_THAT(Place(), IsNear(near, 1.3f));
    // The first wound leaves him where he is. This one brings the total to 70 and makes him run.
    Wound(40.0f);
    Run(4.0f);
    EXPECT_GT(Distance(Place(), near), 12.0f);
}

class TreeSoldierUpsetTest : public TreeSoldierTest, public testing::WithParamInterface<std::string_view> {
protected:
    /// Plays on until the soldier is in the middle of the activity that the parameter names.
    void BringAbout() {
        const std::string_view activity = GetParam();
        Intrude(activity == "Patrol" ? OutOfSight : InView);
        // These delays rest on the shipped soldier's own timings and need adjusting when those
        // change. "Fire" has no branch below, because the first 2 points of harm already mean that
        // he is shooting. "Patrol" still gets an intruder, out of sight, so that the tests have
        // one to destroy or move.
        Run(0.4f);
        if (activity == "Patrol" || activity == "Cover") {
            return;
        }
        ASSERT_TRUE(Deals(2.0f));
        if (activity == "Reload") {
            Run(2.4f);
        } else if (activity == "Search") {
            intruder->GetTransform().SetPosition(OutOfSight);
            Run(1.0f);
        } else if (activity == "Strike") {
            intruder->GetTransform().SetPosition(Place() + Vec3(0, 0, 0.9f));
            Run(0.2f);
        } else if (activity == "Flight") {
            Wound(70.0f);
            Run(0.5f);
        }
    }
};

TEST_P(TreeSoldierUpsetTest, GoesBackToWorkWhenItsTargetIsDestroyed) {
    // A fatal assertion only leaves the function it is in, so the caller has to check for it here.
    ASSERT_NO_FATAL_FAILURE(BringAbout());
    Destroy(intruder);
    EXPECT_TRUE(Patrols());
    Intrude(InView);
    EXPECT_TRUE(Deals(18.0f));
}

TEST_P(TreeSoldierUpsetTest, FightsOnAfterBeingDeactivated) {
    ASSERT_NO_FATAL_FAILURE(BringAbout());
    soldier->SetActive(false);
    Step(3);
    soldier->SetActive(true);
    intruder->GetTransform().SetPosition(InView);
    EXPECT_TRUE(Deals(18.0f));

    intruder->GetTransform().SetPosition(Place() + soldier->GetTransform().Forward() * 0.9f);
    // The baseline is read after a second at close range, so that earlier shots are not counted
    // with the strike.
    Run(1.0f);
    const float before = Harm();
    ASSERT_TRUE(Deals(1.0f));
    EXPECT_EQ(Harm() - before, 10.0f);
}

// Each value also becomes the test's name, so it must be unique and use only letters, digits or
// underscores. A value that BringAbout does not know acts like "Fire".
INSTANTIATE_TEST_SUITE_P(During, TreeSoldierUpsetTest,
                         testing::Values("Patrol", "Cover", "Fire", "Reload", "Search", "Strike", "Flight"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
