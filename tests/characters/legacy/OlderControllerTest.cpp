/*
 * Drives two older first-person controllers, one on a character body and one on a rigid body,
 * through simulated input and compares their movement, camera and events with fixed numbers. The
 * fixture lays a floor, Place spawns the player with its camera hinge and logs jump, air and
 * ground events into `heard`, and the helpers measure pace and peak height. Tests that hold for
 * both bodies take the component name as parameter. Place must come before anything that uses
 * `player` or `camera`.
 */
#include "characters/legacy/FPRigidbodyController.h"
#include "characters/legacy/LadderClimbSystem.h"
#include "characters/legacy/WeaponSniperSightHandler.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Material.h"
#include "game_events/PlayerBridge.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime;
using namespace TarnwickFPSRuntime::SystemModules::ControllerModules;
using Gravelhorn::Scripts::PlayerBridge;
using enum SystemModules::ControllerSystems::ControllerState;

namespace {

// The names serve three ends: choosing the body in Place, naming the component in the scene text
// and labelling the parameterised tests.
constexpr const char* Capsule = "FPCharacterController";
constexpr const char* Rigid = "FPRigidbodyController";

class OlderControllerTest : public WorldTest {
protected:
    OlderControllerTest() {
        // This flag is static and one test leaves it true, so it is reset for every test that uses
        // this fixture.
        PlayerBridge::FreezeCameraRot = false;
        // The top face is at y = 0, so a height read from the player is its height above the
        // floor.
        floor = AddBox({0, -0.5f, 0}, {400, 1, 400});
    }

    /// A player 2 m tall, not yet started. `fields` ends in a comma.
    void Place(std::string_view type, std::string_view fields = "") {
        // The rigid body has gravity switched off, so falling has to come from the controller, and
        // its rotation is locked to keep the capsule upright.
        const char* body = type == Capsule ? R"("CharacterBody": {}, "LadderClimbSystem": {})"
                                           : R"("CapsuleCollider": { "center": [0, 1, 0], "radius": 0.3 },
                                                "RigidBody": { "useGravity": false, "constraints": "Rotation" })";
        // The eye hangs from the hinge at 1.8 m, so moving or turning the hinge carries the camera
        // along. The field of view of 85 is the starting value for the zoom test.
        player = Spawn(fmt::format(R"({{ "layer": "Player", "components": {{ {}, "{}": {{ {}
            "cameraControl": {{ "camera": "@Eye", "hinge": "@Hinge" }} }} }},
            "children": [{{ "name": "Hinge", "position": [0, 1.8, 0], "children": [
                {{ "name": "Eye", "components": {{ "Camera": {{ "fieldOfView": 85 }} }} }}] }}] }})",
                                   body, type, fields))
                     ->GetComponent<FPController>();
        camera = player->GetCameraControl();
        player->OnJumpCallback.Add(player.Get(), [this] { heard += "jump "; });
        player->OnBecomeAirCallback.Add(player.Get(), [this] { heard += "air "; });
        player->OnGroundedCallback.Add(player.Get(), [this] { heard += "ground "; });
    }

    Ref<SceneObject> AddBox(Vec3 center, Vec3 size) {
        const auto box = Spawn(R"({ "components": { "BoxCollider": {} } })");
        box->GetTransform().SetPosition(center);
        box->GetComponent<BoxCollider>()->SetSize(size);
        return box;
    }

    // Steps frame by frame and keeps the highest position seen, so the result is as fine as
    // `frameTime` allows.
    float PeakHeight(float seconds) {
        float peak = 0.0f;
        for (float time = 0.0f; time < seconds; time += frameTime) {
            Step();
            peak = std::max(peak, Position().y);
        }
        return peak;
    }

    // One case of a pace test: the controls held down, the steady velocity they should give in
    // m/s, and the state they lead to.
    struct Pace {
        std::vector<InputControl> held;
        Vec3 velocity;
        ControllerState state;
    };
    void ExpectPaces(const std::vector<Pace>& paces, float tolerance) {
        for (const Pace& pace : paces) {
            std::ranges::for_each(pace.held, InputFeed::Press);
            // Two seconds let speed and state settle. The distance covered in the following single
            // second then equals the velocity in m/s, without the run-up.
            Run(2.0f);
            const Vec3 start = Position();
            Run(1.0f);
            EXPECT_THAT(Position() - start, IsNear(pace.velocity, tolerance));
            EXPECT_EQ(ToString(player->GetState()), ToString(pace.state));
            // Without this, the controls of one case would still be held in the next.
            InputFeed::ReleaseAll();
        }
    }

    Vec3 Position() const { return player->GetTransform().Position(); }
    Ref<CapsuleCollider> Body() const { return player->GetComponent<CapsuleCollider>(); }
    // Gives degrees above the horizon: a level hinge is 90 from up and yields 0, one that looks 30
    // down is 120 from up and yields -30.
    float Pitch() const { return 90.0f - Angle(camera->GetHinge()->Forward(), Axis::Up); }

    Ref<SceneObject> floor;
    Ref<FPController> player;
    Ref<FPCameraControl> camera;
    std::string heard;
};

class OlderBodiesTest : public OlderControllerTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(, OlderBodiesTest, testing::Values(Capsule, Rigid),
                         [](auto info) { return std::string(info.param); });

} // namespace

TEST_F(OlderControllerTest, TheCharacterAlwaysHeadsForwardAndRight) {
    Place(Capsule);
    // Normalised, so that the speeds below are totals: 7.5 m/s means about 5.3 along each of x and
    // z.
    const Vec3 diagonal = Normalized(Vec3(1, 0, 1));
    // Even S, the key for going back, leaves the heading unchanged, and LeftShift does not sprint
    // with the default acceleration directions.
    ExpectPaces({{{Key::S}, diagonal * 7.5f, Running},
                 {{Key::LeftShift}, diagonal * 7.5f, Running},
                 {{Key::LeftAlt}, diagonal * 5.5f, Walking},
                 {{Key::LeftCtrl}, diagonal * 3.25f, Walking | Crouched},
                 {{Key::LeftCtrl, Mouse::RightButton}, diagonal * 2.5f, Crouched | Zooming}},
                0.02f);
    EXPECT_EQ(heard, "");

    // Once forward and side are both accelerating directions, LeftShift raises the pace from 7.5
    // to 8.5.
    player->SetAccelerationDirection(AccelerationDirection::Forward | AccelerationDirection::Side);
    ExpectPaces({{{Key::LeftShift}, diagonal * 8.5f, Sprinting}}, 0.02f);
    player->SetMovementType(FPController::MovementType::Walk);
    ExpectPaces({{{}, diagonal * 5.5f, Walking}, {{Key::LeftShift}, diagonal * 7.5f, Running}}, 0.02f);
}

TEST_F(OlderControllerTest, TheRigidBodyFollowsTheAxesOrTheBridge) {
    Place(Rigid, R"("movementType": "Run",)");
    // The stick force presses it on the floor, so friction takes 1.1 * 0.25 * 0.6 m/s.
    constexpr float Lost = 0.165f;
    // Friction works against the motion, so the loss is subtracted going forward and added going
    // back: -3.75 + 0.165 = -3.585. Backward is half of the 7.5 running speed and sideways three
    // quarters.
    ExpectPaces({{{Key::W, Key::LeftShift}, {0, 0, 8.5f - Lost}, Sprinting},
                 {{Key::S}, {0, 0, -3.75f + Lost}, Running},
                 {{Key::D}, {5.625f - Lost, 0, 0}, Running},
                 {{}, {}, Idle}},
                0.03f);
    // The last case held no key, so the idle body carries the high-friction material; once the
    // bridge moves it, the other one is in place.
    EXPECT_EQ(Body()->GetMaterial()->Name(), "MaxFrictionPhysics");
    // With automatic movement on, the held S is overruled and the body runs forward.
    PlayerBridge::CanAutoMove = true;
    ExpectPaces({{{Key::S}, {0, 0, 7.5f - Lost}, Running}}, 0.03f);
    EXPECT_EQ(Body()->GetMaterial()->Name(), "FrictionPhysics");
}

TEST_P(OlderBodiesTest, AJumpIsAppliedOnceAtAnyFrameRate) {
    Place(GetParam());
    for (const float framesPerSecond : {30.0f, 60.0f, 240.0f}) {
        frameTime = 1.0f / framesPerSecond;
        Run(0.5f);
        // Drops what earlier rounds and the settling time left behind, so that this round's events
        // stand alone.
        heard.clear();
        player->MakeJump(8.5f);
        // The same peak must come out at 30, 60 and 240 frames per second; a jump speed added once
        // per frame would grow with the frame rate.
        EXPECT_NEAR(PeakHeight(0.4f + frameTime), 1.84f, 0.2f) << framesPerSecond;
        // This tap comes in mid-air after a jump and must not count, hence a single "jump" below.
        InputFeed::Tap(Key::Space);
        Run(1.0f);
        EXPECT_EQ(heard, "jump air ground ") << framesPerSecond;
    }
}

TEST_P(OlderBodiesTest, JumpsCountOnlyInTheGraceWindowAfterAFall) {
    Place(GetParam());
    Run(0.2f);
    floor->SetActive(false);
    // The taps come 0.2, 0.4 and 0.6 s after the floor goes. Two of them count, and the window has
    // closed before the third.
    for (int press = 0; press < 3; ++press) {
        Run(0.2f);
        InputFeed::Tap(Key::Space);
    }
    Run(0.2f);
    EXPECT_EQ(heard, "air jump jump ");
}

TEST_P(OlderBodiesTest, ARoofEndsAJump) {
    // The underside is at 3 - 0.5 = 2.5 m, which leaves a player of 2 m half a metre to rise.
    AddBox({0, 3, 0}, {100, 1, 100});
    Place(GetParam(), R"("roofCheckRadius": 0.2,)");
    Run(0.2f);
    InputFeed::Tap(Key::Space);
    Run(0.3f);
    EXPECT_EQ(heard, "jump air ground ");
}

TEST_F(OlderControllerTest, UnderARoofTheCharacterFallsStraightWhateverTheGravity) {
    // Gravity also pulls sideways here: 4 m/s² over the 0.4 s between the two readings would add
    // 1.6 m/s to x, yet x and z must stay as they were.
    Physics::SetGravity({4, -9.81f, 0});
    AddBox({0, 30, 0}, {100, 1, 100});
    // The roof begins 29.5 m up, so the check needs this large radius to find it.
    Place(Capsule, R"("roofCheckRadius": 40,)");
    Run(0.2f);
    floor->SetActive(false);
    Run(0.1f);
    const Vec3 falling = player->GetVelocity();
    Run(0.4f);
    EXPECT_TRUE(player->HasRoofObstacle());
    EXPECT_THAT(player->GetVelocity(), IsNear(Vec3(falling.x, -10, falling.z), 0.01f));
}

TEST_P(OlderBodiesTest, CrouchingResizesFromTheStartOnAndForbidsJumps) {
    Place(GetParam());
    player->Crouch(true);
    Run(0.6f);
    // A crouch asked for before the first step does not last when no key is held.
    EXPECT_FALSE(player->IsCrouched());

    InputFeed::Press(Key::LeftCtrl);
    Run(0.6f);
    InputFeed::Tap(Key::Space);
    Step(3);
    // The body shrinks from 2 to 1.2 m, and the hinge sinks by the same 0.8 m, from 1.8 to 1.0.
    EXPECT_NEAR(Body()->Height(), 1.2f, 1e-3f);
    EXPECT_NEAR(camera->GetHinge()->LocalPosition().y, 1.0f, 1e-3f);
    EXPECT_EQ(heard, "");

    // LeftCtrl is still held, so it is LeftShift that makes the player stand up.
    InputFeed::Press(Key::LeftShift);
    Run(0.6f);
    EXPECT_NEAR(Body()->Height(), 2.0f, 1e-3f);
    EXPECT_NEAR(camera->GetHinge()->LocalPosition().y, 1.8f, 1e-3f);
}

TEST_F(OlderControllerTest, TheStickForceDoesNotPileUpAtAWall) {
    AddBox({0, 2, 3}, {20, 4, 1});
    Place(Rigid);
    float fastestDown = 0.0f;
    // Keeps the lowest vertical speed reported. If the force of 1.1 added up while the wall blocks
    // the way, the value would sink far below -1.1 within the 2 s.
    player->OnMoveCallback.Add(player.Get(), [&](Vec3 velocity) { fastestDown = std::min(fastestDown, velocity.y); });
    InputFeed::Press(Key::W);
    Run(2.0f);
    EXPECT_TRUE(player->HasWallObstacle());
    EXPECT_FALSE(player->IsMoving());
    EXPECT_NEAR(fastestDown, -1.1f, 0.01f);
}

TEST_F(OlderControllerTest, ATakeOffThatNeverClearsTheGroundEndsAfterASecond) {
    Place(Rigid);
    Run(0.2f);
    // At 0.5 m/s the body rises about a centimetre, too little to leave the ground check behind.
    // The slippery take-off material is still on after 0.8 s, and the landing is reported by 1.2
    // s.
    player->MakeJump(0.5f);
    Run(0.8f);
    EXPECT_EQ(Body()->GetMaterial()->Name(), "SlippyPhysics");
    Run(0.4f);
    EXPECT_EQ(heard, "jump air ground ");
}

TEST_F(OlderControllerTest, GroundSettingsChangeOnlyWhatTheyName) {
    Place(Rigid, R"("groundCullingLayer": "Everything", "groundCheckRadius": 0.25,)");
    // From its creation on, before it has started.
    EXPECT_EQ(player->GetGroundCullingLayer(), ~LayerMask::Of({"Player"}));
    Step();
    player->ExcludeCullingLayers({"No Such Layer", "Walls"});
    // The unknown layer name changes nothing, and the known one joins the layers already excluded.
    EXPECT_EQ(player->GetGroundCullingLayer(), ~LayerMask::Of({"Player", "Walls"}));
    EXPECT_EQ(player->GetGroundCheckRadius(), 0.25f);
}

TEST_F(OlderControllerTest, LookNeedsItsAxesSetAndAddedRotationIgnoresAFreeze) {
    Place(Rigid);
    const auto yawAfterSwipe = [this] {
        InputFeed::Set(Mouse::DeltaX, 20.0f);
        Run(1.0f);
        return ToEuler(player->GetTransform().Rotation()).y;
    };
    // Until InvertRotation is called, the swipe turns nothing; calling it with false for both axes
    // is enough to make look work.
    EXPECT_EQ(yawAfterSwipe(), 0.0f);
    camera->InvertRotation(false, false);
    const float yaw = yawAfterSwipe();
    EXPECT_TRUE(yaw > 0.1f && yaw < 180.0f) << yaw;

    PlayerBridge::FreezeCameraRot = true;
    camera->AddRotation({30.0f, 20.0f});
    // The second swipe is frozen and adds nothing, while AddRotation still gets through: 30
    // degrees of yaw on top of the first swipe, and 20 of pitch.
    EXPECT_NEAR(yawAfterSwipe(), yaw + 30.0f, 0.1f);
    EXPECT_NEAR(Pitch(), 20.0f, 0.1f);
}

TEST_F(OlderControllerTest, InitialisingAgainStopsAZoomTransition) {
    Place(Rigid);
    camera->ZoomIn();
    Run(0.1f);
    const float reached = camera->GetCamera()->fieldOfView;
    camera->Initialize(player);
    Run(0.5f);
    EXPECT_LT(reached, 84.0f);
    // The angle stays exactly where the transition was cut off; initialising does not bring back
    // 85.
    EXPECT_EQ(camera->GetCamera()->fieldOfView, reached);
}

TEST_F(OlderControllerTest, ClimbingNarrowsTheCameraAndRestoresIt) {
    const auto ladderObject = AddBox({0, 2, 0.8f}, {1, 4, 0.2f});
    const auto ladder = ladderObject->AddComponent<InteractiveLadder>();
    Place(Capsule);
    const auto climb = player->GetComponent<LadderClimbSystem>();
    camera->SetSensitivity({50, 60});
    // Stopping without a climb under way must leave the sensitivity alone.
    climb->StopClimb();
    EXPECT_EQ(camera->GetSensitivity(), Vec2(50, 60));
    Step();
    climb->CheckLadder();
    EXPECT_FALSE(climb->IsClimbing()) << "it must look away first";
    // With the ladder hidden the check finds nothing, which counts as looking away; the check
    // after it reappears may then start the climb.
    ladderObject->SetActive(false);
    climb->CheckLadder();
    ladderObject->SetActive(true);
    climb->CheckLadder();
    ASSERT_TRUE(climb->IsClimbing());

    // Starting again in mid-climb must not take the reduced sensitivity for the original, or the
    // last StopClimb would restore 10 in place of (50, 60).
    climb->StartClimb(ladder, ladder->GetComponent<Collider>());
    const Vec3 foot = Position();
    camera->AddRotation({0, -60});
    Run(1.0f);
    EXPECT_EQ(Position(), foot);
    // A turn of -60 ends at -10, the lower limit in force while climbing.
    EXPECT_NEAR(Pitch(), -10.0f, 0.1f);
    EXPECT_EQ(camera->GetSensitivity(), Vec2(10));
    EXPECT_THAT(climb->GetLadderClimbLocomotion().CalculateDirection({0, 1}), IsNear(Vec3(0, 1, 0.55f), 0.01f));
    EXPECT_FALSE(climb->IsJumpDown());
    // The ladder reaches from 0 to 4 m, so 3.6 m is near its top.
    player->GetTransform().SetPosition({0, 3.6f, 0.55f});
    EXPECT_TRUE(climb->IsJumpDown());

    climb->StopClimb();
    EXPECT_EQ(camera->GetSensitivity(), Vec2(50, 60));
    EXPECT_EQ(camera->GetVerticalRotationLimits(), Vec2(-90, 90));
    Run(1.5f);
    // No key is pressed: the character heads forward and right by itself, so a growing x shows
    // that normal movement is back.
    EXPECT_GT(Position().x, 1.0f);
}

TEST_F(OlderControllerTest, TheScopePictureFollowsTheZoom) {
    WriteAsset("Lens", R"({ "$type": "Material", "color": "#000000" })");
    // With durationUp 0 the picture is there after one step, while the way down takes 0.5 s along
    // a straight curve.
    WriteAsset("Scope", R"({ "components": { "WeaponSniperSightHandler": {
            "sightCamera": "@Scope Camera", "renderTextureObj": "@Picture", "sightTextureObj": "@Reticle",
            "durationUp": 0, "durationDown": 0.5, "downCurve": [[0, 0], [1, 1]] } },
        "children": [{ "name": "Scope Camera", "active": false, "components": { "Camera": {} } },
            { "name": "Picture", "active": false, "components": { "MeshRenderer": { "material": "Lens" } } },
            { "name": "Reticle", "active": false, "components": { "MeshRenderer": { "material": {} } } }] })");
    Place(Capsule);
    const auto scope = Instantiate(Assets::Load<SceneObject>("Scope"), {.parent = camera->GetHinge()});
    // A reference to the shared material, so later reads see the colour that the handler has set
    // by then.
    const Color& lens = Assets::Load<Material>("Lens")->color;
    const auto shown = [&] {
        return std::ranges::count_if(scope->GetTransform().Children(),
                                     [](auto child) { return child->GetObject().IsActiveSelf(); });
    };
    InputFeed::Press(Mouse::RightButton);
    Step();
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(lens, Color::White);

    scope->SetActive(false);
    EXPECT_EQ(shown(), 0);
    scope->SetActive(true);
    // The button is still held, so the pieces return with the scope, without a step in between.
    EXPECT_EQ(shown(), 3);

    InputFeed::Release(Mouse::RightButton);
    Run(0.1f);
    EXPECT_EQ(shown(), 3);
    // After 0.1 of the 0.5 s the lens is on its way from white to black, and the pieces stay
    // visible until the fade is over.
    EXPECT_TRUE(lens.r > 0.1f && lens.r < 0.9f) << lens.r;
    Run(0.5f);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(lens, Color::Black);

    // Without a controller above it, it logs no error.
    Spawn(R"({ "$extends": "Scope" })")->SetActive(false);
}
