/*
 * Checks how a body seen from outside follows the player object it hangs under. The first two
 * tests turn the player by hand and watch the yaw of the figure, which must stand still within a
 * tolerance and turn once that is exceeded. The last builds a player with another controller and
 * follows its movement into the figure's animator, from there into a second animator, and into the
 * placing of the feet.
 */
#include "characters/rig/remote/RemoteBody.h"

#include "characters/rig/remote/RemoteBodyIK.h"
#include "engine/input/InputFeed.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules;

namespace {

class RemoteBodyTest : public WorldTest {
protected:
    RemoteBodyTest() : WorldTest(Shipped::Everything) {
        Spawn(R"({ "position": [0, -0.5, 0], "components": { "BoxCollider": { "size": [99, 1, 99] } } })");
    }

    // Expressed as a signed angle from 0, so a yaw a hair below a full circle reads as slightly
    // negative and still compares as near 0.
    float Yaw() const { return DeltaAngle(0, Find("Figure")->GetTransform().EulerAngles().y); }
};

TEST_F(RemoteBodyTest, AStandingBodyFollowsOnlyATurnBeyondItsTolerance) {
    // A duration of 0 covers the turn that is over at once, with the same expectations.
    for (const float duration : {0.3f, 0.0f}) {
        SCOPED_TRACE(duration);
        const auto player = Spawn(fmt::format(R"({{ "$extends": "Characters/Player",
            "components": {{ "FirstPersonCamera": {{ "enabled": false }} }},
            "children": [{{ "name": "Figure", "components": {{
                "Animator": {{ "controller": {{ "parameters": {{ "TurnAxis": "Int" }}, "states": {{ "Idle": {{}} }} }} }},
                "SystemModules.RemoteBody": {{ "controller": "@^", "angleTolerance": 45, "rotateDuration": {},
                                               "rotateCurve": [[0, 0], [1, 1]] }} }} }}] }})",
                                              duration));
        Run(0.2f);
        // 30 is within the tolerance of 45. The figure is a child of the player, so keeping a
        // world yaw of 0 means cancelling the turn it would inherit.
        player->GetTransform().SetEulerAngles({0, 30, 0});
        Run(0.2f);
        EXPECT_NEAR(Yaw(), 0.0f, 0.01f);

        player->GetTransform().SetEulerAngles({0, 50, 0});
        int turningFrames = 0;
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            // The sum of absolute values is 1 when the parameter is 1 or -1 in a single frame and
            // 0 in all the others, whichever way the body turns.
            turningFrames += std::abs(Get<Animator>("Figure")->GetInt("TurnAxis"));
        }
        EXPECT_EQ(turningFrames, 1);
        EXPECT_NEAR(Yaw(), 50.0f, 0.01f);

        // A turn that has begun ends where it was heading, even if the component is switched off meanwhile.
        player->GetTransform().SetEulerAngles({0, 90, 0});
        Step();
        // From 50 to 90 was a difference of 40 and started nothing; 100 makes it 50 and begins the
        // turn.
        player->GetTransform().SetEulerAngles({0, 100, 0});
        Step();
        // A timed turn must still be on its way after one frame, while one without duration may
        // already have arrived at 100.
        EXPECT_LT(Yaw(), duration > 0.0f ? 90.0f : 100.01f);
        Get<RemoteBody>("Figure")->SetEnabled(false);
        Run(0.5f);
        EXPECT_NEAR(Yaw(), 100.0f, 0.01f);
        // The next pass finds its objects by the same names, so this player has to go first.
        Destroy(player);
        Step();
    }
}

TEST_F(RemoteBodyTest, ABodyHiddenInMidTurnKeepsItsFacingOnceShownAgain) {
    const auto player = Spawn(R"({ "$extends": "Characters/Player",
        "components": { "FirstPersonCamera": { "enabled": false } },
        "children": [{ "name": "Figure", "components": {
            "Animator": { "controller": { "parameters": { "TurnAxis": "Int" }, "states": { "Idle": {} } } },
            "SystemModules.RemoteBody": { "controller": "@^", "angleTolerance": 45, "rotateDuration": 1,
                                          "rotateCurve": [[0, 0], [1, 1]] } } }] })");
    Run(0.2f);
    player->GetTransform().SetEulerAngles({0, 60, 0});
    // One frame into a turn that takes a whole second, the figure has barely left 0 when it is
    // hidden.
    Step();
    Find("Figure")->SetActive(false);
    Step();
    Find("Figure")->SetActive(true);
    Run(0.2f);
    // Within the tolerance of the new facing, the standing body holds it while the player turns on.
    player->GetTransform().SetEulerAngles({0, 90, 0});
    Run(0.2f);
    // Only 0.4 seconds have passed since it was shown, too few to finish the turn, so 60 means it
    // took the player's facing on its return. Had it resumed from near 0, the player at 90 would
    // be beyond the tolerance and it would not be holding 60.
    EXPECT_NEAR(Yaw(), 60.0f, 0.01f);
}

TEST_F(RemoteBodyTest, TheOlderControllersBodyFeedsItsAnimatorItsDuplicateAndItsFeet) {
    WriteAsset(
        "Moves",
        R"({ "$extends": "Range/Soldier/Controller", "parameters": { "IsGrounded": false, "IsCrouching": false } })");
    // The component name is qualified because the tests above use another RemoteBody, from
    // SystemModules. Figure hangs 0.2 below the player's origin, so its feet need the IK to stand
    // at the proper height.
    const auto player = Spawn(R"({ "layer": "Player", "rotation": [0, 90, 0],
        "components": { "CharacterBody": { "height": 1.8, "radius": 0.4, "center": [0, 0.98, 0] },
            "FPCharacterController": { "cameraControl": { "$type": "FPCameraControl", "hinge": "@Hinge", "camera": "@Eye" } } },
        "children": [
            { "name": "Hinge", "position": [0, 1.65, 0], "children": [{ "name": "Eye", "components": { "Camera": {} } }] },
            { "name": "Figure", "$extends": "Range/Soldier/Figure", "position": [0, -0.2, 0], "components": {
                "Animator": { "controller": "Moves" }, "TarnwickFPSRuntime.RemoteBody": { "controller": "@^" },
                "RemoteBodyIK": { "leftFoot": "@LeftFoot", "rightFoot": "@RightFoot" } } },
            { "name": "Shadow", "components": { "Animator": { "controller": "Moves" }, "RemoteBodyDuplicator": { "target": "@Figure" } } } ] })");
    const auto controller = player->GetComponent<ControllerModules::FPCharacterController>();
    const auto shadow = Get<Animator>("Shadow");
    Run(0.5f);
    EXPECT_NEAR(Find("LeftFoot")->GetTransform().Position().y, 0.125f, 0.005f);
    EXPECT_TRUE(shadow->GetBool("IsGrounded"));

    InputFeed::Press(Key::W);
    Run(1.0f);
    const float speed = Get<RemoteBodyIK>("Figure")->GetHorizontalVelocity();
    EXPECT_GT(speed, 1.0f);
    // The parameter is about half the real speed: at 4 m/s anything between 1.6 and 2.4 passes.
    // The shadow must match the figure exactly, not lag behind it.
    EXPECT_THAT(shadow->GetFloat("Speed") / speed, testing::AllOf(testing::Gt(0.4f), testing::Lt(0.6f)));
    EXPECT_EQ(shadow->GetFloat("Speed"), Get<Animator>("Figure")->GetFloat("Speed"));

    controller->Crouch(true);
    Run(0.5f);
    EXPECT_TRUE(shadow->GetBool("IsCrouching"));
    controller->SetEnabled(false);
    Step();
    // W is still held, so the zero comes from switching the controller off, and one frame must be
    // enough for it to reach the shadow.
    EXPECT_EQ(shadow->GetFloat("Speed"), 0.0f);
}

} // namespace
