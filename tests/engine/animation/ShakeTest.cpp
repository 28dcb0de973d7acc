/*
 * Registers shakes on a camera, steps the world and checks how far the camera strays and where it
 * comes to rest. The fixture's camera starts away from the origin and turned by 90 degrees, so a
 * shaker that reset it to zero would be noticed.
 */
#include "engine/animation/shakes/CameraShaker.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class ShakeTest : public WorldTest {
protected:
    /// The most degrees by which the camera turns before its shakes end.
    float WidestTurn() {
        float widest = 0.0f;
        EXPECT_TRUE(RunUntil([&] {
            widest = std::max(widest, Angle(camera.LocalRotation(), FromEuler(0, 90, 0)));
            return shaker->ShakeCount() == 0;
        }));
        return widest;
    }

    // Must stay declared before the camera, whose initializer goes through it.
    Ref<CameraShaker> shaker = Spawn(R"({ "position": [0, 2, 0], "rotation": [0, 90, 0],
        "components": { "CameraShaker": {} } })")
                                   ->GetComponent<CameraShaker>();
    Transform& camera = shaker->GetTransform();
};

TEST_F(ShakeTest, EachKindShakesEndsAtRestAndIsNotFeltFromAfar) {
    const auto shakesAt = [](Vec3 source) {
        return std::array{Shake::Bounce({.strength = {Vec3(0.1f), Vec3(2)}}, source), Shake::KickFrom({}, source, true),
                          Shake::Noise({}, 1.0f, source)};
    };
    for (const Shake& shake : shakesAt({0, 2, 0})) {
        shaker->RegisterShake(shake);
        const float widest = WidestTurn();
        EXPECT_GT(widest, 0.3f);
        EXPECT_LT(widest, 4.0f);
        // The comparison is exact, so offsets may not leave a rounding error behind.
        EXPECT_EQ(camera.LocalPosition(), Vec3(0, 2, 0));
        EXPECT_THAT(camera.Forward(), IsNear(Axis::Right, 1e-5f));
    }
    for (const Shake& shake : shakesAt({0, 0, 100})) {
        shaker->RegisterShake(shake);
        EXPECT_LT(WidestTurn(), 0.1f);
    }
}

TEST_F(ShakeTest, KicksAddUpPushAwayFromTheirSourceAndLetOthersMoveTheCamera) {
    // An attack of one frame puts both kicks at their peak after a single step. The source behind
    // pushes by 1 along +Z and the other kick by 1 upwards, which takes (0, 2, 0) to (0, 3, 1).
    const KickShakeSettings kick{.strength = {Vec3(1), Vec3(0)}, .attackTime = frameTime};
    shaker->RegisterShake(Shake::KickFrom(kick, {0, 2, -100}, false));
    shaker->RegisterShake(Shake::Kick(kick, {.position = Axis::Up}));
    Step();
    EXPECT_THAT(camera.LocalPosition(), IsNear(Vec3(0, 3, 1), 1e-3f));

    // Someone else moves the camera in mid-shake. Disabling the shaker must take away its own
    // offset and keep this new position.
    camera.SetLocalPosition({0, 1, 0});
    Step();
    shaker->SetEnabled(false);
    EXPECT_EQ(camera.LocalPosition(), Vec3(0, 1, 0));
}

} // namespace
