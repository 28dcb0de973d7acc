/*
 * Takes a ragdoll through going limp, lying still, getting up and blending back into animation.
 * Stand and Adopt spawn it and record its callbacks as words in one string, so a test can check
 * their order and number as well as the state. Drop brings the body to rest in a known pose, after
 * which PlayAnimator starts the way back. Several checks follow that call without a frame between,
 * because the state, the root and the bones must already be right by then.
 */
#include "characters/rig/DynamicRagdoll.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules;

namespace {

/// Gets up wherever it fell.
class LooseRagdoll final : public DynamicRagdoll {
    void CopyAnimator(Ref<Animator>& result) override { result = GetComponent<Animator>(); }
};

/// The shipped soldier on a ledge 1 m above a floor.
class DynamicRagdollTest : public WorldTest {
protected:
    // The ledge's top is at 0 and reaches 6 m from the origin, while the floor's top is at -1 and
    // reaches 20 m.
    DynamicRagdollTest() : WorldTest(Shipped::Everything) {
        RegisterTypes<LooseRagdoll>();
        LoadScene(R"([
            { "name": "Floor", "position": [0, -1.5, 0], "components": { "BoxCollider": { "size": [40, 1, 40] } } },
            { "name": "Ledge", "position": [0, -0.5, 0], "components": { "BoxCollider": { "size": [12, 1, 12] } } } ])");
    }

    // The fields go inside the ragdoll's own braces. A test that passes its own loses the default
    // simulateOnStart of false and begins with a limp body.
    void Stand(std::string_view fields = R"("simulateOnStart": false)") {
        Adopt(fmt::format(R"({{ "$extends": "Range/Soldier/Jointed", "components": {{
            "Animator": {{ "controller": "Range/Soldier/Controller" }}, "CapsuleCollider": {{ "center": [0, 1, 0] }},
            "LooseRagdoll": {{ {} }} }} }})",
                          fields));
    }
    void Adopt(std::string_view object) {
        ragdoll = Spawn(object)->GetComponent<DynamicRagdoll>();
        // The listeners are added before Step runs, so that what the first frame fires is recorded
        // too.
        ragdoll->OnSimulateRagdollCallback.Add(&*ragdoll, [this] { heard += "limp "; });
        ragdoll->OnPlayAnimatorCallback.Add(&*ragdoll, [this] { heard += "rise "; });
        ragdoll->OnBlendCompleteCallback.Add(&*ragdoll, [this] { heard += "done "; });
        Step();
    }
    /// Drops the body flat from a height, pitched by that much, and waits until it lies still.
    void Drop(float pitch, float yaw) {
        ragdoll->SimulateRagdoll();
        // The pitch applies first and the yaw then turns the result about the vertical. A pitch of
        // -90 gives 90 - 90 = 0 about x, which lands the body on its back, and 90 gives 180, on
        // its belly.
        Bone("Hips").SetPose({2, 0.5f, 1}, FromEuler(0, yaw, 0) * FromEuler(90 + pitch, 0, 0));
        // The fixed wait lets the fall get under way before stillness is asked for.
        Run(1.5f);
        EXPECT_TRUE(RunUntil([&] { return ragdoll->RagdollStabilized(); }));
    }
    Transform& Bone(std::string_view name) const { return Find(name)->GetTransform(); }
    bool Plays(const char* state) const { return ragdoll->GetAnimator()->CurrentState().Is(state); }

    Ref<DynamicRagdoll> ragdoll;
    std::string heard;
};

TEST_F(DynamicRagdollTest, GetsUpWhereItLiesWithTheClipForThatSide) {
    Stand();
    struct Fall {
        float pitch, yaw;
        const char* getUp;
    };
    // Naming Fall in the first entry lets the compiler deduce the list's type; the bare braces
    // after it could not. The cases share one ragdoll, so each must end Animated for the next to
    // begin properly.
    for (const auto& [pitch, yaw, getUp] : {Fall{-90, 0, "FromBack"}, {90, 180, "FromBelly"}, {-90, 70, "FromBack"}}) {
        SCOPED_TRACE(yaw);
        Drop(pitch, yaw);
        EXPECT_FALSE(ragdoll->GetComponent<Collider>()->IsEnabled());
        // Both places are read before PlayAnimator, which moves the root under the hips. The head
        // must not shift visibly when that happens.
        const Vec3 head = Bone("Head").Position();
        const Vec3 hips = Bone("Hips").Position();
        ASSERT_LT(head.y, 0.4f);

        ragdoll->PlayAnimator();
        const Transform& root = ragdoll->GetTransform();
        EXPECT_TRUE(Plays(getUp));
        EXPECT_THAT(Bone("Head").Position(), IsNear(head, 0.001f));
        EXPECT_THAT(root.Position(), IsNear(Flattened(hips), 0.01f));
        EXPECT_THAT(root.Up(), IsNear(Axis::Up, 0.001f));
        EXPECT_LT(Angle(root.Forward(), FromEuler(0, yaw, 0) * Axis::Forward), 15.0f);

        Run(2.5f);
        EXPECT_TRUE(ragdoll->StateIs(RagdollState::Animated));
        EXPECT_TRUE(ragdoll->GetComponent<Collider>()->IsEnabled());
        EXPECT_GT(Bone("Head").Position().y, 1.35f);
    }
}

TEST_F(DynamicRagdollTest, BlendsEvenlyAndRefusesToGoLimpMeanwhile) {
    Stand(R"("getUpFromBack": "", "ragdollToAnimBlendTime": 0.5)");
    EXPECT_TRUE(ragdoll->StateIs(RagdollState::Radolled));
    Drop(90, 0);
    // The body is limp from the start and Drop asks for it again, yet the word is heard once.
    EXPECT_EQ(heard, "limp done ");

    Bone("Head").SetLocalEulerAngles({0, 40, 0});
    ragdoll->PlayAnimator();
    EXPECT_TRUE(Plays("Move"));
    // Fifteen frames are half of the 0.5 second blend, so the head's 40 degrees must have come
    // down to about 20. Sixteen more carry it just past the end, where the last word is heard.
    Step(15);
    EXPECT_NEAR(Bone("Head").LocalEulerAngles().y, 20.0f, 1.5f);
    ragdoll->SimulateRagdoll();
    EXPECT_TRUE(ragdoll->StateIs(RagdollState::BlendingToAnimation));
    Step(16);
    EXPECT_EQ(heard, "limp done rise done ");
}

TEST_F(DynamicRagdollTest, AForcedStartOrNoBlendTimeIsOverInOneFrame) {
    Stand("");
    ragdoll->StartAnimatorForce();
    Step();
    EXPECT_TRUE(ragdoll->StateIs(RagdollState::Animated));

    ragdoll->SetRagdollToAnimBlendTime(0);
    ragdoll->SimulateRagdoll();
    ragdoll->PlayAnimator();
    Step();
    EXPECT_TRUE(ragdoll->StateIs(RagdollState::Animated));
}

TEST_F(DynamicRagdollTest, KeepsTheSpeedOfItsAnimationAndRisesInMidAirWithoutAFloor) {
    Stand();
    ragdoll->GetAnimator()->SetFloat("Speed", 4);
    // Far beyond both ledge and floor, so nothing lies below to stand on.
    ragdoll->GetTransform().SetPosition({100, 0, 0});
    Step(2);
    ragdoll->SimulateRagdoll();
    // The limbs take over the 4 m/s of the walk, with no trace of the 100 m jump made two frames
    // earlier.
    EXPECT_THAT(Get<RigidBody>("Head")->Velocity(), IsNear(Vec3(0, 0, 4), 0.05f));
    Run(1.0f);
    ragdoll->PlayAnimator();
    // With no ground found, the root goes to the hips themselves and not to a point beneath them.
    EXPECT_THAT(ragdoll->GetTransform().Position(), IsNear(Bone("Hips").Position(), 0.001f));
}

TEST_F(DynamicRagdollTest, TheRangesRagdollFallsBothWaysAndReturnsToItsPlace) {
    Adopt(R"({ "$extends": "Range/Ragdoll", "position": [1, 0, 2] })");
    // Nothing here tells this ragdoll to fall or rise; the test waits for its own cycle, which
    // alternates between back and belly and brings the root back to its place.
    for (const char* getUp : {"FromBack", "FromBelly", "FromBack", "FromBelly"}) {
        ASSERT_TRUE(RunUntil([&] { return ragdoll->StateIs(RagdollState::BlendingToAnimation); }));
        EXPECT_TRUE(Plays(getUp)) << getUp;
        EXPECT_LT(Bone("Head").Position().y, 0.5f);
        EXPECT_THAT(Flattened(Bone("Hips").Position()), IsNear(Vec3(1, 0, 2), 0.25f)) << getUp;
        Run(2.3f);
        EXPECT_THAT(ragdoll->GetTransform().Position(), IsNear(Vec3(1, 0, 2), 0.001f));
        EXPECT_GT(Bone("Head").Position().y, 1.35f);
    }
}

} // namespace
