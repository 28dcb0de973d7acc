/*
 * Checks how the player moves, jumps, crouches and pushes, for the capsule and the rigid body
 * alike, by feeding keys and measuring where the body really goes. Speeds come from the ground
 * covered in a second after one second of settling, so they include friction and collisions;
 * heights are the peak over a span of frames. Keys stay held until a test releases them, so later
 * steps of a test build on earlier ones. Where frame rate or timing matters, the same action is
 * repeated at shifted moments.
 */
#include "characters/controllers/PlayerTest.h"
#include "game_events/GameState.h"

using namespace engine;
using namespace Gravelhorn::Scripts;
using namespace TarnwickFPSRuntime::SystemModules::ControllerSystems;
using enum ControllerState;

namespace {

// A game state whose answers a test may change while the player runs. An empty joystick means that
// there is no tilt to read, which is not the same as a tilt of 0.
struct ScriptedGame final : Object, IGameState {
    int GetLevelId() const override { return level; }
    bool IsSteeringAllowed() const override { return steering; }
    std::optional<float> GetJoystickAxis() const override { return joystick; }
    bool HasPlayStarted() const override { return true; }

    int level = 2;
    bool steering = false;
    std::optional<float> joystick;
};

class MovementTest : public PlayerTest {
protected:
    /// The stick force presses a rigid body on the floor, and friction (0.25 by the floor's 0.6) takes its share.
    testing::Matcher<Vec3> MovesAt(Vec3 velocity) const {
        // The loss is 0.75 * 0.25 * 0.6 = 0.1125 m/s against the direction of travel, so a rigid
        // body that should run at 7.5 covers about 7.39 m in a second.
        const float lost = GetParam() == PlayerBody::Rigid ? 0.75f * 0.25f * 0.6f : 0.0f;
        return IsNear(velocity - Normalized(velocity) * lost, 0.01f);
    }
    float PeakHeight(float seconds) {
        return Peak(seconds, [this] { return Position().y; });
    }
    /// Presses the jump key, and says whether a jump came of it.
    bool TryJump() {
        bool jumped = false;
        const HandlerId handler = player->OnJumpCallback.Add(&*player, [&] { jumped = true; });
        InputFeed::Tap(Key::Space);
        Step(3);
        // The handler writes to a local variable, so it has to be gone before this function
        // returns.
        player->OnJumpCallback.Remove(handler);
        return jumped;
    }
};
INSTANTIATE_TEST_SUITE_P(, MovementTest, BothBodies(), testing::PrintToStringParamName());

} // namespace

TEST_P(MovementTest, EachGaitHasItsSpeedAndState) {
    // Backward is half of the 7.5 running speed and sideways three quarters. The diagonal keeps
    // the full speed, 7.5 / sqrt(2) = 5.303 on each axis. The last case has to stay last, because
    // the check after the loop reads the state it leaves behind.
    const struct {
        const char* name;
        std::vector<InputControl> held;
        Vec3 velocity;
        ControllerState state;
    } cases[] = {
        {"standing", {}, {}, Idle},
        {"running", {Key::W}, {0, 0, 7.5f}, Running},
        {"backward", {Key::S}, {0, 0, -3.75f}, Running},
        {"sideways", {Key::A}, {-5.625f, 0, 0}, Running},
        {"light walk", {Key::W, Key::LeftAlt}, {0, 0, 3.5f}, Walking},
        {"sprint beats light walk", {Key::W, Key::LeftAlt, Key::LeftShift}, {0, 0, 8.5f}, Sprinting},
        {"no diagonal sprint", {Key::W, Key::D, Key::LeftShift}, {5.303f, 0, 5.303f}, Running},
        {"no zoomed sprint", {Key::W, Key::LeftShift, Mouse::RightButton}, {0, 0, 4}, Walking | Zooming},
        {"crouched", {Key::W, Key::LeftCtrl}, {0, 0, 3.25f}, Walking | Crouched},
        {"crouched zoom", {Key::W, Key::LeftCtrl, Mouse::RightButton}, {0, 0, 2.5f}, Crouched | Zooming},
    };
    // Crouching by holding lets the release of all keys stand the player up again between two
    // cases.
    player->CrouchHoldInteraction(true);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        InputFeed::ReleaseAll();
        // A frame with no key held separates the cases, so that a key used twice in a row counts
        // as pressed anew.
        Step();
        std::ranges::for_each(each.held, InputFeed::Press);
        EXPECT_THAT(SettledVelocity(), MovesAt(each.velocity));
        EXPECT_EQ(ToString(player->GetState()), ToString(each.state));
    }
    EXPECT_EQ(player->GetPlayerStats().state, "Crouched, Zooming");
}

TEST_P(MovementTest, ASprintNeedsItsThresholdAndCanBeBroken) {
    // The threshold is a squared speed. Running gives 7.5 * 7.5 = 56.25, which is short of 64 but
    // passes 49.
    player->SetSprintVelocityThreshold(8.0f * 8.0f);
    InputFeed::Press(Key::W);
    InputFeed::Press(Key::LeftShift);
    Run(1.0f);
    EXPECT_TRUE(player->CompareState(Running));

    player->SetSprintVelocityThreshold(7.0f * 7.0f);
    Run(0.2f);
    // One matching flag is enough for HasState: the player sprints and is not idle.
    EXPECT_TRUE(player->HasState(Sprinting | Idle));

    // Both keys stay held, yet the sprint does not come back by itself within the 0.2 s.
    player->BreakSprint();
    Run(0.2f);
    EXPECT_TRUE(player->CompareState(Running));
}

TEST(GaitTest, SprintDirections) {
    // For each value from -1 up: ahead, ahead and right, right, back and right, back.
    const char* expected[] = {"YYYYY", "-----", "Y----", "--Y--", "YY---", "----Y", "Y---Y", "---YY", "-----"};
    Gait gait;
    // Value -1 reads the first row, hence the + 1 below. The rows are not unions of their bits: 1
    // allows ahead and 2 allows right, but 3 allows ahead and the diagonal between them, and not
    // right alone.
    for (int value = -1; value <= 7; ++value) {
        gait.accelerationDirection = static_cast<Gait::AccelerationDirection>(value);
        std::string allowed;
        for (const Vec2& input : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(1, -1), Vec2(0, -1)}) {
            allowed += gait.AllowsDirection(input) ? 'Y' : '-';
        }
        EXPECT_EQ(allowed, expected[value + 1]) << value;
    }
}

TEST_P(MovementTest, TheGameDecidesWhatInputCounts) {
    ScriptedGame game;
    GameState::Publish(game);
    InputFeed::Press(Key::D);
    PlayerBridge::CanAutoMove = true;
    // D is held all through this test, so each change of velocity comes from the game state or the
    // bridge.
    EXPECT_THAT(SettledVelocity(), MovesAt(Vec3(0, 0, 7.5f))) << "walks ahead, but may not steer";

    game.steering = true;
    PlayerBridge::CanAutoMove = false;
    EXPECT_THAT(SettledVelocity(), MovesAt(Vec3(5.625f, 0, 0))) << "keys steer without a joystick";

    // The tilt points against the held key. Scaled by the tilt, the speed would be 0.3 * 5.625 =
    // 1.69; only the sign of the tilt counts here.
    game.joystick = -0.3f;
    EXPECT_THAT(SettledVelocity(), MovesAt(Vec3(-5.625f, 0, 0))) << "a slight tilt beats the keys, at full speed";

    game.level = 1;
    PlayerBridge::CanAutoMove = true;
    EXPECT_THAT(SettledVelocity(), MovesAt(Vec3())) << "the first level stops even a walking player";
}

TEST_P(MovementTest, EveryJumpWorksAtAnyFrameRate) {
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        frameTime = 1.0f / rate;
        // Each press falls at another point between two physics steps.
        for (int attempt = 0; attempt < 5; ++attempt) {
            SCOPED_TRACE(fmt::format("{} frames a second, attempt {}", rate, attempt));
            Step(attempt);
            InputFeed::Tap(Key::Space);
            // The peak is found in the first 0.5 s, while the body is still up. The 0.8 s that
            // follow bring it down, so the next attempt starts from the floor.
            EXPECT_NEAR(PeakHeight(0.5f), 1.7f, 0.12f);
            EXPECT_TRUE(player->CompareState(InAir));
            Run(0.8f);
            EXPECT_TRUE(player->CompareState(Idle));
            EXPECT_NEAR(Position().y, 0.0f, 0.03f);
        }
    }
}

TEST_P(MovementTest, JumpsInTheAirAreCountedOrRefused) {
    EXPECT_TRUE(TryJump());
    EXPECT_FALSE(TryJump());
    Run(1.5f);

    player->JumpInAir(true);
    // Two rounds show that landing gives the extra jump back. In each, the first press leaves the
    // ground, the second jumps in the air and the third is refused.
    for (int landing = 0; landing < 2; ++landing) {
        EXPECT_TRUE(TryJump());
        EXPECT_TRUE(TryJump());
        EXPECT_FALSE(TryJump());
        Run(1.5f);
    }

    player->Crouch(true);
    EXPECT_FALSE(TryJump());
}

TEST_P(MovementTest, AJumpCountsForHalfASecondAfterTheGroundIsGone) {
    std::string events;
    player->OnBecomeAirCallback.Add(&*player, [&] { events += "air "; });
    player->OnGroundedCallback.Add(&*player, [&] { events += "ground "; });

    // The floor drops away instead of the player being lifted, so the fall starts without a jump.
    // A press after 0.4 s still counts, and one after 0.6 s in the second round comes too late.
    floor->GetTransform().Translate({0, -10, 0});
    Run(0.4f);
    EXPECT_TRUE(TryJump());
    Run(3.0f);

    floor->GetTransform().Translate({0, -10, 0});
    Run(0.6f);
    EXPECT_FALSE(TryJump());
    // The late jump in the first round adds no second "air", since the player had already left the
    // ground.
    EXPECT_EQ(events, "air ground air ");
}

TEST_P(MovementTest, ARoofEndsTheRise) {
    // The underside is at 2.5 m, which leaves a body 1.8 m tall only 0.7 m of the usual 1.7 m
    // jump.
    AddBox({0, 3, 0}, {4, 1, 4});
    InputFeed::Tap(Key::Space);
    EXPECT_GT(PeakHeight(0.35f), 0.5f);
    EXPECT_TRUE(player->IsGrounded()) << "it is thrown back down, and does not hang there";
}

TEST_P(MovementTest, AWallAheadKeepsTheStickForceAsItIs) {
    // The near face is at z = 5, so a body of radius 0.4 stops at about 4.6. The box needs the
    // "Walls" layer, the one on which the rigid player looks for walls.
    AddBox({0, 1, 5.5f}, {20, 4, 1}, "Walls");
    player->SetWallCheckRange(0.6f);
    InputFeed::Press(Key::W);
    Run(3.0f);
    ASSERT_TRUE(player->HasWallObstacle());
    EXPECT_FALSE(player->IsMoving());
    EXPECT_NEAR(Position().z, 4.56f, 0.1f);
    EXPECT_NEAR(player->GetMovementVector().y, -0.75f, 0.01f);

    InputFeed::Release(Key::W);
    InputFeed::Press(Key::S);
    EXPECT_THAT(SettledVelocity(), MovesAt(Vec3(0, 0, -3.75f)));
}

TEST_P(MovementTest, RunsDownASlopeWithoutLeavingIt) {
    // A positive tilt about x makes +Z lead downhill.
    floor->GetTransform().SetEulerAngles({20, 0, 0});
    Run(0.5f);
    InputFeed::Press(Key::W);
    // A frame off the ground measures 1, so a peak of 0 means that the player was grounded after
    // each frame.
    EXPECT_EQ(Peak(2.0f, [this] { return player->IsGrounded() ? 0.0f : 1.0f; }), 0.0f);
    EXPECT_TRUE(player->OnSlope());
    // The direction is laid onto the slope without being stretched back to length 1, which leaves
    // cos 20 = 0.94.
    EXPECT_NEAR(Length(player->GetMovementDirection()), std::cos(20.0f * DegToRad), 0.01f);
    EXPECT_LT(Position().y, -4.0f);
}

TEST_P(MovementTest, CrouchingLowersBodyAndEyesUntilRestored) {
    InputFeed::Tap(Key::LeftCtrl);
    Run(0.6f);
    EXPECT_FLOAT_EQ(player->CopyBounds().height, 1.08f);
    // The body shrinks from 1.8 to 1.08, and the eyes sink by the same 0.72.
    EXPECT_FLOAT_EQ(camera->GetHinge()->LocalPosition().y, 1.65f - 0.72f);

    // The body and the camera are restored separately, and the sizes are right before another
    // frame passes.
    player->Restore();
    camera->Restore();
    EXPECT_FALSE(player->IsCrouched());
    EXPECT_FLOAT_EQ(player->CopyBounds().height, 1.8f);
    EXPECT_FLOAT_EQ(camera->GetHinge()->LocalPosition().y, 1.65f);

    Run(0.5f);
    player->SetRoofCheckRadius(0.3f);
    // The underside is at 2.0 m, 0.2 above a standing head and 0.92 above a crouched one. A probe
    // of radius 0.3 finds it only from standing height.
    AddBox({0, 2.5f, 0}, {4, 1, 4});
    Run(0.1f);
    EXPECT_TRUE(player->HasRoofObstacle()) << "the probe is back at standing height";
}

TEST_P(MovementTest, CrouchingOrRestoringBeforeTheStartLeavesTheSizeAlone) {
    const auto fresh = Spawn(R"({ "$extends": "Body", "position": [0, 0, 50] })");
    const auto body = fresh->GetComponent<PlayerController>();
    const auto eyes = fresh->GetComponent<FirstPersonCamera>();
    // No frame has passed since the spawn, so these calls reach components that have not started.
    // The run below then starts them, and they must still find their full size.
    body->Restore();
    eyes->Restore();
    body->SetCrouchDuration(0.0f);
    body->Crouch(false);
    Run(0.2f);
    EXPECT_FLOAT_EQ(body->CopyBounds().height, 1.8f);
    EXPECT_FLOAT_EQ(eyes->GetHinge()->LocalPosition().y, 1.65f);
}

TEST_P(MovementTest, ButtonsCountOnceAndOnlyWhileEnabledAndNotKinematic) {
    // Comparing with the state before the tap works from standing and from crouching. A tap that
    // counted twice would flip the state back and read as no change.
    const auto togglesCrouch = [this] {
        const bool before = player->IsCrouched();
        InputFeed::Tap(Key::LeftCtrl);
        Step(2);
        return player->IsCrouched() != before;
    };
    player->SetEnabled(false);
    // The body turns kinematic while disabled, so enabling it afterwards must not bring the input
    // back.
    player->IsKinematic(true);
    player->SetEnabled(true);
    EXPECT_FALSE(togglesCrouch());
    InputFeed::Press(Key::W);
    EXPECT_THAT(SettledVelocity(), MovesAt(Vec3()));

    player->IsKinematic(false);
    EXPECT_TRUE(togglesCrouch());

    player->SetEnabled(false);
    EXPECT_FALSE(togglesCrouch());
}

TEST_P(MovementTest, WalkingIntoALooseCratePushesIt) {
    const auto crate = AddBox({0, 0.5f, 3}, Vec3(1.0f), "Default");
    crate->AddComponent<RigidBody>()->SetMass(0.5f);
    InputFeed::Press(Key::W);
    Run(2.0f);
    EXPECT_GT(crate->GetTransform().Position().z, 3.5f);
}

TEST_P(MovementTest, APauseFreezesEveryPose) {
    InputFeed::Press(Key::W);
    InputFeed::Press(Key::D);
    InputFeed::Set(Gamepad::RightStickX, 1.0f);
    InputFeed::Set(Gamepad::RightStickY, 0.3f);
    Run(0.5f);
    // The crouch is still under way when time stops, along with the walk and the turning view, so
    // the pause catches them all in motion.
    InputFeed::Tap(Key::LeftCtrl);
    Run(0.1f);

    const Transform& eye = camera->GetCamera()->GetTransform();
    const Vec3 position = eye.Position();
    const Vec3 forward = eye.Forward();
    Time::SetScale(0.0f);
    Run(1.0f);
    EXPECT_THAT(eye.Position(), IsNear(position, 0.01f));
    EXPECT_THAT(eye.Forward(), IsNear(forward, 1e-4f));

    Time::SetScale(1.0f);
    Step();
    // The first frame after the pause must not make up for the time that stood still; a second of
    // walking would be metres, not 0.2.
    EXPECT_THAT(eye.Position(), IsNear(position, 0.2f));
    Run(0.5f);
    EXPECT_NEAR(Length(Flattened(player->GetVelocity())), 3.25f, 0.2f);
}

TEST_P(MovementTest, AJumpSurvivesAPauseAtTakeOff) {
    frameTime = 1.0f / 144.0f;
    for (int attempt = 0; attempt < 4; ++attempt) {
        InputFeed::Tap(Key::Space);
        // One short frame after the press the jump may not have met a physics step yet, and the
        // pause must not lose it.
        Step();
        Time::SetScale(0.0f);
        Step(5);
        Time::SetScale(1.0f);
        EXPECT_NEAR(PeakHeight(1.3f), 1.7f, 0.12f) << attempt;
        Step(attempt);
    }
}

TEST_P(MovementTest, InTheAirTheRunCarriesOnAndTurnsOnlySlowly) {
    InputFeed::Press(Key::W);
    Run(1.0f);
    // A drop of 50 m leaves enough room to stay in the air until the end of the test.
    floor->GetTransform().Translate({0, -50, 0});
    Run(0.1f);
    ASSERT_FALSE(player->IsGrounded());
    EXPECT_NEAR(player->GetVelocity().z, 7.5f, 0.05f);

    InputFeed::Release(Key::W);
    Run(0.5f);
    EXPECT_NEAR(player->GetVelocity().z, 7.5f * std::exp(-0.01f * 0.5f), 0.05f) << "it coasts";

    // Read before S is pressed, as the start of the blend. From about 7.46 it falls to -3.75 +
    // 11.21 * 0.607 = 3.05 in half a second, so the player still drifts forward.
    const float coasting = player->GetVelocity().z;
    InputFeed::Press(Key::S);
    Run(0.5f);
    ASSERT_FALSE(player->IsGrounded());
    // The backward speed takes over at one share a second.
    EXPECT_NEAR(player->GetVelocity().z, -3.75f + (coasting + 3.75f) * std::exp(-0.5f), 0.3f);
    EXPECT_LT(player->GetVelocity().y, -15.0f) << "and falls all the while";
}

TEST_P(MovementTest, StandsStillOnASlopeAndWalksUpIt) {
    // The opposite tilt to the downhill test: here +Z leads uphill.
    floor->GetTransform().SetEulerAngles({-20, 0, 0});
    Run(1.0f);
    const Vec3 rest = Position();
    Run(2.0f);
    EXPECT_THAT(Position(), IsNear(rest, 0.02f)) << "it does not slide down";

    InputFeed::Press(Key::W);
    Run(1.0f);
    EXPECT_GT(Position().y, rest.y + 1.5f);
    EXPECT_TRUE(player->IsGrounded());
}

TEST_P(MovementTest, ABodyThatStartsInTheAirTakesOffOnceAndLands) {
    for (const float height : {0.0f, 10.0f}) {
        const auto body = Spawn(fmt::format(R"({{ "$extends": "Body", "position": [20, {}, 0] }})", height))
                              ->GetComponent<PlayerController>();
        std::string events;
        // The handlers are added before the first frame, so they also hear what happens at the
        // start. A body placed on the floor must report nothing.
        body->OnBecomeAirCallback.Add(&*body, [&] { events += "air "; });
        body->OnGroundedCallback.Add(&*body, [&] { events += "ground "; });
        Run(3.0f);
        EXPECT_EQ(events, height > 0.0f ? "air ground " : "") << height;
        EXPECT_NEAR(body->GetTransform().Position().y, 0.0f, 0.03f);
        Destroy(body->GetObject());
    }
}
