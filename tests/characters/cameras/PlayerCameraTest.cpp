/*
 * Feeds sticks, keys and mouse buttons to the shipped player and reads the result from the hinge
 * transforms and the field of view. The tests run once for each body and start with the player
 * that the PlayerTest constructor has spawned and settled. Fed input takes effect as frames pass,
 * so a test sets it, lets time run and then compares. Checks made right after a direct call,
 * without a frame between, show what that call does by itself.
 */
#include "characters/controllers/PlayerTest.h"

using namespace engine;
using Gravelhorn::Scripts::PlayerBridge;
using TarnwickFPSRuntime::SystemModules::FieldOfViewSettings;

namespace {

class PlayerCameraTest : public PlayerTest {
protected:
    /// Local angles in -180..180.
    Vec3 AnglesOf(std::string_view name) const {
        const Vec3 angles = Find(name)->GetTransform().LocalEulerAngles();
        return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
    }
    Vec3 OffsetOf(std::string_view name) const { return Find(name)->GetTransform().LocalPosition(); }

    /// Holds the right stick for a while, and lets the view settle.
    void PushStick(Gamepad axis, float value, float seconds) {
        InputFeed::Set(axis, value);
        Run(seconds);
        InputFeed::Set(axis, 0.0f);
        Run(0.6f);
    }
    float Heading() const { return DeltaAngle(0, player->GetTransform().EulerAngles().y); }
    // A positive x tips the hinge down, so the sign is flipped to make looking up positive.
    float Elevation() const { return -AnglesOf("Hinge").x; }

    void RecordZoomEvents() {
        camera->OnStartZoomCallback.Add(&*camera, [this] { events += "start "; });
        camera->OnStopZoomCallback.Add(&*camera, [this] { events += "stop "; });
    }

    std::string events;
};
INSTANTIATE_TEST_SUITE_P(, PlayerCameraTest, BothBodies(), testing::PrintToStringParamName());

} // namespace

TEST_P(PlayerCameraTest, TurnsTheBodyAtItsSensitivityAtAnyFrameRate) {
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        frameTime = 1.0f / rate;
        SpawnPlayer();
        // The fresh player starts at heading 0. Half a second at 175 degrees a second gives 87.5,
        // almost along +X, which is why the walk below is measured on x.
        PushStick(Gamepad::RightStickX, 1.0f, 0.5f);
        EXPECT_NEAR(Heading(), 87.5f, 0.1f) << rate;
    }
    InputFeed::Press(Key::W);
    EXPECT_GT(SettledVelocity().x, 7.0f) << "forward is where it looks";
}

TEST_P(PlayerCameraTest, PitchStopsAtItsLimitWithoutWindingUp) {
    camera->SetVerticalRotationLimits(-30.0f, 60.0f);
    PushStick(Gamepad::RightStickY, 1.0f, 2.0f);
    EXPECT_NEAR(Elevation(), 60.0f, 0.1f);

    camera->InvertRotation(false, true);
    // The 2 s push asked for 350 degrees and stopped at 60. Inverted, 0.2 s takes off 35 at once
    // and leaves 25; a stored surplus would have to be worked off first.
    PushStick(Gamepad::RightStickY, 1.0f, 0.2f);
    EXPECT_NEAR(Elevation(), 25.0f, 0.1f);

    camera->Restore();
    EXPECT_NEAR(Elevation(), 0.0f, 0.01f);
    // Restoring levels the hinge but keeps the look angle, which the next frame applies again.
    Step();
    EXPECT_NEAR(Elevation(), 25.0f, 0.1f);
}

TEST_P(PlayerCameraTest, LookingIsFrozenByTheBridgeAndSlowedByZooming) {
    PlayerBridge::FreezeCameraRot = true;
    PushStick(Gamepad::RightStickX, 1.0f, 0.5f);
    EXPECT_NEAR(Heading(), 0.0f, 0.01f);

    PlayerBridge::FreezeCameraRot = false;
    camera->SetZoomSensitivity(Vec2(10.0f));
    camera->ZoomIn();
    // While zoomed, the sensitivity of 10 counts: 10 * 0.5 s = 5 degrees to the left.
    PushStick(Gamepad::RightStickX, -1.0f, 0.5f);
    EXPECT_NEAR(Heading(), -5.0f, 0.1f);
}

TEST_P(PlayerCameraTest, TheZoomButtonHoldsOrTogglesAndCanBeRefused) {
    RecordZoomEvents();
    InputFeed::Press(Mouse::RightButton);
    Run(0.1f);
    EXPECT_NEAR(FieldOfView(), 81.0f, 0.7f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(FieldOfView(), 75.0f);
    InputFeed::Release(Mouse::RightButton);
    Run(0.3f);
    EXPECT_FLOAT_EQ(FieldOfView(), 85.0f);

    camera->ZoomHoldInteraction(false);
    for (const float expected : {75.0f, 85.0f}) {
        InputFeed::Tap(Mouse::RightButton);
        Run(0.3f);
        EXPECT_FLOAT_EQ(FieldOfView(), expected);
    }

    camera->ZoomConditionCallback.Add(&*camera, [] { return false; });
    InputFeed::Tap(Mouse::RightButton);
    Run(0.3f);
    EXPECT_FLOAT_EQ(FieldOfView(), 85.0f);
    EXPECT_EQ(events, "start stop start stop ");
}

TEST_P(PlayerCameraTest, ZoomsAddUpAndRestoringEndsThemSilently) {
    RecordZoomEvents();
    for (const float expected : {75.0f, 65.0f}) {
        camera->ZoomIn();
        Run(0.3f);
        EXPECT_FLOAT_EQ(FieldOfView(), expected);
    }
    // This zoom is cut off before a frame passes. The three zooms report a single start, and the
    // restore reports no stop.
    camera->ZoomIn();
    camera->Restore();
    Run(0.3f);
    EXPECT_FLOAT_EQ(FieldOfView(), 85.0f);
    EXPECT_FALSE(camera->IsZooming());
    EXPECT_EQ(events, "start ");
}

TEST_P(PlayerCameraTest, ATransitionYieldsOnlyToForceAndOneWithoutDurationEndsAtOnce) {
    camera->ChangeFieldOfView(FieldOfViewSettings::LinearChange(100.0f, 0.2f), false);
    // Refused, because the first change is still under way. That one adds 100 to 85, and the sum
    // of 185 is held at 179.
    camera->ChangeFieldOfView(FieldOfViewSettings(30.0f, 0.1f), false);
    Run(0.3f);
    EXPECT_FLOAT_EQ(FieldOfView(), 179.0f);

    // With time standing still no transition can advance, so the view has to change within the
    // call. The targets, 50 and 49, differ so that the second pass can't succeed on the first
    // one's value.
    Time::SetScale(0.0f);
    Step();
    for (const float duration : {0.0f, -1.0f}) {
        FieldOfViewSettings settings(50.0f + duration, 1.0f);
        settings.SetDuration(duration);
        camera->ChangeFieldOfView(settings, true);
        EXPECT_FLOAT_EQ(FieldOfView(), 50.0f + duration);
    }
}

TEST_P(PlayerCameraTest, TheHeadBobsOnlyInAListedStateAndFreezesOtherwise) {
    const auto bobHeight = [this] { return OffsetOf("Head Bob").y; };
    InputFeed::Press(Key::W);
    Run(3.0f);
    EXPECT_NEAR(Peak(1.0f, bobHeight), 0.028f, 0.01f) << "the wave repeats";
    EXPECT_GT(Peak(1.0f, [this] { return AnglesOf("Head Bob").x; }), 0.05f);

    player->Crouch(true);
    camera->ZoomIn();
    Step(3);
    // By now the player is crouched and zooming, and the bob stops where it is. The comparison is
    // exact, so even a slow return to rest would fail.
    const Vec3 frozen = OffsetOf("Head Bob");
    Run(0.3f);
    EXPECT_EQ(OffsetOf("Head Bob"), frozen);
}

TEST_P(PlayerCameraTest, LandingDipsTheViewAndBringsItBack) {
    InputFeed::Tap(Key::Space);
    EXPECT_NEAR(Peak(0.9f, [this] { return -OffsetOf("Landing").y; }), 0.35f, 0.01f);
    EXPECT_GT(AnglesOf("Landing").x, 0.5f) << "it tips down";
    Run(0.4f);
    EXPECT_THAT(OffsetOf("Landing"), IsNear(Vec3(), 1e-5f));

    // The curve ends at -1 instead of returning to 0, so an effect that goes straight to its end
    // stays 0.35 down.
    SpawnPlayer(R"("cameraEffects": [{ "$type": "CameraLandingEffect", "hinge": "@Landing", "duration": -1,
                                       "curve": [[0, 0], [1, -1]] }])");
    InputFeed::Tap(Key::Space);
    Run(1.0f);
    EXPECT_THAT(OffsetOf("Landing"), IsNear(Vec3(0, -0.35f, 0), 1e-5f)) << "without a duration it is at its end";
}

TEST_P(PlayerCameraTest, StrafingRollsTheViewAndSprintingWidensIt) {
    InputFeed::Press(Key::D);
    Run(2.0f);
    EXPECT_NEAR(AnglesOf("Side Sway").z, -2.0f, 0.05f);

    InputFeed::Release(Key::D);
    InputFeed::Press(Key::W);
    InputFeed::Press(Key::LeftShift);
    Run(1.5f);
    EXPECT_NEAR(AnglesOf("Side Sway").z, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(FieldOfView(), 95.0f);

    InputFeed::Release(Key::LeftShift);
    Run(0.4f);
    EXPECT_FLOAT_EQ(FieldOfView(), 85.0f);
}

TEST_P(PlayerCameraTest, EffectsEndWithTheirCamera) {
    const Ref<FirstPersonCamera> old = camera;
    InputFeed::Press(Key::D);
    Run(0.3f);

    // The controller needs some camera; another player's will do.
    player->SetPlayerCamera(
        Spawn(R"({ "$extends": "Body", "position": [0, 0, 50] })")->GetComponent<FirstPersonCamera>());
    // Fetched while the old camera can still be asked. Only that component is destroyed, so the
    // reference to the eye stays usable.
    const Transform& eye = old->GetCamera()->GetTransform();
    Destroy(old);
    Step();
    // The player keeps strafing, so the eye is measured relative to it. The jump, landing and
    // crouch that follow would move the view if an effect still ran.
    const Vec3 offset = eye.Position() - Position();
    const Vec3 up = eye.Up();
    InputFeed::Tap(Key::Space);
    Run(0.9f);
    InputFeed::Tap(Key::LeftCtrl);
    Run(0.3f);
    EXPECT_THAT(eye.Position() - Position(), IsNear(offset, 1e-4f));
    EXPECT_THAT(eye.Up(), IsNear(up, 1e-4f));
}
