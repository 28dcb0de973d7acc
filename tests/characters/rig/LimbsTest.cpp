/*
 * Checks foot, hand and body IK by spawning a soldier into a small scene, running whole frames and
 * then measuring where his bones ended up. Stand builds him from the components a test names,
 * while Bone and Gap read the result in world space, after both animation and IK have acted. The
 * two tests at the end need no scene and cover helpers that work beside an Animator.
 */
#include "characters/rig/BodyIK.h"
#include "characters/rig/CharacterIKSystem.h"
#include "characters/rig/FootIK.h"
#include "characters/rig/HandsIK.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules;

namespace {

// A concrete rig that finds its animator and capsule on its own object and reports whatever
// velocity the test wrote, so it can seem to walk without being moved.
class CapsuleFigure final : public CharacterIKSystem {
public:
    Vec3 GetVelocity() const override { return velocity; }
    Ref<Animator> GetAnimator() const override { return GetComponent<Animator>(); }
    Ref<CapsuleCollider> GetCapsuleCollider() const override { return GetComponent<CapsuleCollider>(); }

    Vec3 velocity;
};

/// The shipped soldier at the origin, his left foot over a step 0.3 m high and his right over the floor.
class LimbsTest : public WorldTest {
protected:
    // Height of a foot bone above the surface its sole rests on: 0.125 over the floor and 0.3 +
    // 0.125 = 0.425 over the step.
    static constexpr float Ankle = 0.125f;

    LimbsTest() : WorldTest(Shipped::Everything) {
        RegisterTypes<CapsuleFigure>();
        // The floor's top is at 0 and the step's at -0.2 + 0.5 = 0.3. Haze is a trigger reaching
        // up to 0.5 under the right foot, so a foot that took triggers for ground would miss the
        // height expected on the floor.
        LoadScene(R"([
            { "name": "Floor", "position": [0, -0.5, 0], "components": { "BoxCollider": { "size": [9, 1, 9] } } },
            { "name": "Step", "position": [-0.55, -0.2, 0], "components": { "BoxCollider": {} } },
            { "name": "Haze", "position": [0.55, 0, 0], "components": { "BoxCollider": { "isTrigger": true } } },
            { "name": "Handle", "position": [0.3, 1.4, 0.4], "rotation": [-90, 0, 0] },
            { "name": "Rail", "position": [-0.3, 1.2, 0.4] } ])");
    }

    // The text is spliced in after the Animator entry, so it must be one or more JSON members
    // without a trailing comma. Doubled braces are fmt's escape for single ones.
    void Stand(std::string_view components) {
        Spawn(fmt::format(R"({{ "name": "Soldier", "$extends": "Range/Soldier/Figure", "components": {{
            "Animator": {{ "controller": "Range/Soldier/Controller" }}, {} }} }})",
                          components));
    }
    // Looks up any object by name, targets and the step included. The name must exist, because the
    // result is dereferenced at once.
    Transform& Bone(std::string_view name) const { return Find(name)->GetTransform(); }
    float Gap(std::string_view a, std::string_view b) const { return Distance(Bone(a).Position(), Bone(b).Position()); }
};

TEST_F(LimbsTest, FeetLandOnAStepAndTiltWithIt) {
    Stand(R"("FootIK": {})");
    Step(2);
    EXPECT_NEAR(Bone("LeftFoot").Position().y, 0.3f + Ankle, 0.005f);
    EXPECT_NEAR(Bone("RightFoot").Position().y, Ankle, 0.005f);
    EXPECT_NEAR(Get<FootIK>("Soldier")->GetFootDelta(), 0.3f, 0.005f);

    // One frame is all the foot gets to take on the new slope.
    Bone("Step").SetEulerAngles({-15, 0, 0});
    Step();
    EXPECT_THAT(Bone("LeftFoot").Up(), IsNear(Bone("Step").Up(), 0.01f));
}

// A parameter the controller lacks turns the whole component inactive. One that exists leaves it
// active, yet the left foot still stays near 0.125 instead of rising to 0.425.
TEST_F(LimbsTest, FeetAreLeftToTheAnimationWithoutWeightOrParameter) {
    Stand(R"("FootIK": { "rightFootParameter": "Missing" })");
    Step(2);
    EXPECT_FALSE(Get<FootIK>("Soldier")->IsActive());
    EXPECT_NEAR(Bone("LeftFoot").Position().y, Ankle, 0.02f);

    // The first soldier has to be gone before the second is spawned, since both are found by the
    // same name.
    Destroy(Find("Soldier"));
    Step();
    Stand(R"("FootIK": { "leftFootParameter": "Speed" })");
    Step(2);
    EXPECT_TRUE(Get<FootIK>("Soldier")->IsActive());
    EXPECT_NEAR(Bone("LeftFoot").Position().y, Ankle, 0.02f);
}

TEST_F(LimbsTest, AHandSetsOutFromItsAnimatedPlaceAndReachesItsTarget) {
    Stand(R"("HandsIK": { "leftHandWeight": 0 })");
    const auto hands = Get<HandsIK>("Soldier");
    hands->SetRightHandTarget(Bone("Handle"));
    hands->SetLeftHandTarget(Bone("Rail"));
    // With the component off for a frame, the bone shows the plain animated place that the next
    // checks measure from.
    hands->SetEnabled(false);
    Step();
    const Vec3 animated = Bone("RightHand").Position();
    hands->SetEnabled(true);
    Step();
    // The first enabled frame covers 10 * frameTime of the way, a sixth at sixty frames a second,
    // so the hand glides instead of jumping.
    EXPECT_THAT(Bone("RightHand").Position(),
                IsNear(Lerp(animated, Bone("Handle").Position(), 10 * frameTime), 0.005f));

    Run(1.0f);
    EXPECT_LT(Gap("RightHand", "Handle"), 0.005f);
    EXPECT_LT(Angle(Bone("RightHand").Rotation(), Bone("Handle").Rotation()), 1.0f);
    // The left hand has a target too, but its weight of 0 keeps it away.
    EXPECT_GT(Gap("LeftHand", "Rail"), 0.3f);

    // A single frame without a target must discard the progress made, so that the hand sets out
    // again from near its animated place and not from the handle.
    hands->SetRightHandTarget(nullptr);
    Step();
    hands->SetRightHandTarget(Bone("Handle"));
    Step();
    EXPECT_LT(Distance(Bone("RightHand").Position(), animated), 0.15f);
}

TEST_F(LimbsTest, TheHeadTurnsToItsTarget) {
    Stand(R"("BodyIK": { "clampWeight": 0 })");
    EXPECT_FALSE(Get<BodyIK>("Soldier")->IsActive());
    Bone("Handle").SetPosition({5, 3, 4});
    Get<BodyIK>("Soldier")->SetTarget(Bone("Handle"));
    Run(1.0f);
    EXPECT_LT(Angle(Bone("Head").Forward(), Bone("Handle").Position() - Bone("Head").Position()), 1.0f);
    // The target lies towards positive x, so a chest that left all the turning to the head would
    // keep a forward x near 0.
    EXPECT_GT(Bone("Chest").Forward().x, 0.2f);
}

TEST_F(LimbsTest, TheAllInOneRigShortensItsCapsuleAtRestAndGripsOnlyWithBothHands) {
    Stand(R"("CapsuleCollider": { "height": 1.8, "isTrigger": true },
             "CapsuleFigure": { "leftFoot": "@LeftFoot", "rightFoot": "@RightFoot" })");
    const auto rig = Get<CapsuleFigure>("Soldier");
    rig->SetLeftHandTarget(Bone("Rail"));
    rig->SetRightHandTarget(Bone("Handle"));
    Run(3.0f);
    EXPECT_NEAR(Bone("LeftFoot").Position().y, 0.3f + Ankle, 0.005f);
    // With the feet 0.3 apart in height and the figure at rest, the capsule has shrunk from 1.8 to
    // 1.275.
    EXPECT_NEAR(rig->GetCapsuleCollider()->Height(), 1.275f, 0.01f);
    EXPECT_LT(Gap("RightHand", "Handle"), 0.01f);
    EXPECT_LT(Gap("LeftHand", "Rail"), 0.01f);

    // Movement brings the capsule back to its full 1.8, and with the left target gone the right
    // hand ends up away from its handle although that target is still set.
    rig->velocity = {1.2f, -9, 0};
    rig->SetLeftHandTarget(nullptr);
    Run(3.0f);
    EXPECT_FLOAT_EQ(rig->GetLegDistance(), 0.5f);
    EXPECT_FLOAT_EQ(rig->GetCapsuleCollider()->Height(), 1.8f);
    EXPECT_GT(Gap("RightHand", "Handle"), 0.3f);
}

TEST_F(LimbsTest, TheSentryKeepsHisHandsOnTheGunThroughEveryAction) {
    Spawn(R"({ "$extends": "Range/Sentry", "position": [20, 0, 0] })");
    for (const char* state : {"Ready", "Shoot", "Reload", "Melee"}) {
        Get<Animator>("Soldier")->Play(state);
        Run(0.45f);
        EXPECT_LT(Gap("RightHand", "Right Grip"), 0.05f) << state;
        EXPECT_LT(Gap("LeftHand", "Left Grip"), 0.05f) << state;
    }
}

using AnimatorHelpersTest = WorldTest;

// Work writes Round as the machine is entered, and Dig overwrites Pace in its updates, clears Go
// and changes Busy on leaving. The 9 put into Pace therefore reads 2 one frame later, while Busy
// stays true until Idle is played.
TEST_F(AnimatorHelpersTest, StatesWriteParametersAtTheirMoments) {
    const auto animator = Spawn(R"({ "components": { "Animator": { "controller": {
        "parameters": { "Busy": true, "Pace": 0, "Round": "Int", "Go": "Trigger" },
        "states": { "Idle": {}, "Work": {
            "behaviours": [{ "$type": "UpdateParameter", "callback": "OnStateMachineEnter", "type": "Int", "parameter": "Round", "intValue": 3 }],
            "states": { "Dig": { "behaviours": [
                { "$type": "UpdateParameter", "callback": "OnStateExit", "type": "Bool", "parameter": "Busy" },
                { "$type": "UpdateParameter", "callback": "OnStateUpdate", "type": "Float", "parameter": "Pace", "floatValue": 2 },
                { "$type": "UpdateParameter", "type": "Trigger", "parameter": "Go" } ] } } } } } } } })")
                              ->GetComponent<Animator>();
    animator->SetTrigger("Go");
    animator->Play("Dig");
    Step(2);
    animator->SetFloat("Pace", 9);
    Step();
    EXPECT_EQ(animator->GetFloat("Pace"), 2.0f);
    EXPECT_EQ(animator->GetInt("Round"), 3);
    EXPECT_FALSE(animator->GetBool("Go"));
    EXPECT_TRUE(animator->GetBool("Busy"));
    EXPECT_EQ(LogCount("Exit"), 0);

    animator->Play("Idle");
    Step(2);
    EXPECT_FALSE(animator->GetBool("Busy"));
    EXPECT_EQ(LogCount("Exit"), 1);
}

TEST_F(AnimatorHelpersTest, TheDisablerSilencesClipEvents) {
    const auto animator =
        Spawn(R"({ "components": { "AnimatorEventDisabler": {}, "Animator": { "controller": { "states": {
        "Stall": { "clip": { "length": 0.2, "loop": true, "events": { "0.1": { "call": "SetSpeed", "with": 0 } } } } } } } } })")
            ->GetComponent<Animator>();
    // The event at 0.1 stops the animator by setting its speed to 0. A run of 0.3 is longer than
    // the 0.2 loop, so each run passes the event wherever in the clip it starts.
    Run(0.3f);
    EXPECT_EQ(animator->Speed(), 1.0f);
    animator->SetFireEvents(true);
    Run(0.3f);
    EXPECT_EQ(animator->Speed(), 0.0f);
}

} // namespace
