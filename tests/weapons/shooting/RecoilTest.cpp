/*
 * Checks recoil from its parts up to a firing gun: the camera's kick, the scatter of bullets, the
 * choice of an override by the player's state, and a rifle that fires bursts at a block. The first
 * two call MoveNext directly, with an index that carries the place in the sequence and a vector
 * that receives the result.
 */
#include "engine/animation/shakes/CameraShaker.h"
#include "weapons/recoil/RecoilConfig.h"
#include "weapons/shooting/GunTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::WeaponModules::RecoilSystem;
using testing::ElementsAre;

namespace {

using RecoilTest = GunTest;

TEST_F(RecoilTest, TheKickFollowsItsSidePatternWithinItsLimits) {
    const auto yaws = [](std::vector<float> pattern, bool loop) {
        const CameraRecoil recoil(4.5f, std::move(pattern), loop, {}, 1.0f, 1.0f, nullptr);
        std::vector<float> result;
        // -1 means that no shot has been fired; the first MoveNext then uses the pattern's first
        // entry.
        int index = -1;
        Vec3 angles;
        for (int shot = 0; shot < 5; ++shot) {
            recoil.MoveNext(index, angles);
            result.push_back(angles.y);
        }
        // Five kicks of 4.5 would make 22.5, so the climb has been stopped at 20.
        EXPECT_EQ(angles.x, -20.0f);
        return result;
    };
    // The side steps add up: 1, then 1 - 1 = 0, then 4. Without a loop the last step repeats,
    // giving 8 and then 12, which is held at 10; with one the pattern starts over, giving 5 and 4.
    EXPECT_THAT(yaws({1, -1, 4}, false), ElementsAre(1, 0, 4, 8, 10));
    EXPECT_THAT(yaws({1, -1, 4}, true), ElementsAre(1, 0, 4, 5, 4));
    EXPECT_THAT(yaws({}, true), testing::Each(0));
}

TEST_F(RecoilTest, TheScatterOfEachShotReachesItsBoundAndNoFurther) {
    using enum BulletRecoil::Mode;
    // Each row pairs a recoil with the largest height expected of each shot. Procedural grows by
    // 0.15 a shot up to 0.8, Pass goes through its entries and stays on the last, and Random may
    // pick the larger entry at any shot.
    const std::pair<BulletRecoil, std::vector<float>> cases[] = {
        {{Procedural, {{9, 9}}}, {0, 0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.8f, 0.8f}},
        {{Procedural, {}}, {0, 0, 0}},
        {{Pass, {{1, 0.1f}, {1, 0.5f}}}, {0.1f, 0.5f, 0.5f}},
        {{BulletRecoil::Mode::Random, {{1, 0.1f}, {1, 0.5f}}}, {0.5f, 0.5f}}};
    for (const auto& [recoil, bounds] : cases) {
        std::vector<float> widest(bounds.size());
        // Many sequences bring the widest sample close to its bound, so the narrow tolerance
        // catches both too much scatter and too little.
        for (int sequence = 0; sequence < 1000; ++sequence) {
            int index = -1;
            for (float& height : widest) {
                Vec3 aim;
                recoil.MoveNext(index, aim);
                height = std::max(height, std::abs(aim.y));
            }
        }
        EXPECT_THAT(widest, testing::Pointwise(testing::FloatNear(0.02f), bounds));
    }
}

TEST_F(RecoilTest, TheFirstMatchingOverrideWins) {
    using enum RecoilConfig::ControllerState;
    WriteAsset("Kick", R"({ "$type": "RecoilConfig", "recoilOverrides": [
        { "state": "Walking", "completeMatch": true, "cameraRecoil": { "upForce": 5 } },
        { "state": "Zooming", "cameraRecoil": { "upForce": 6 } },
        { "state": "Crouched", "cameraRecoil": { "upForce": 7 } } ] })");
    const auto config = Assets::Load<RecoilConfig>("Kick");
    // Walking with Crouched skips the first override, which wants a complete match, and takes 7.
    // Crouched with Zooming fits two and takes the earlier, 6. Walking with InAir fits none, so
    // the result is false as a condition yet still carries a usable force of 2.
    for (const auto& [state, force] :
         {std::pair{Walking, 5}, {Walking | Crouched, 7}, {Crouched | Zooming, 6}, {Walking | InAir, 2}}) {
        EXPECT_EQ(config->TryFindOverride(state).cameraRecoil.GetUpForce(), force);
        EXPECT_EQ(static_cast<bool>(config->TryFindOverride(state)), force != 2);
    }
}

TEST_F(RecoilTest, ShotsShakeTheCameraAndEachSequenceStartsDeadOn) {
    const auto target = AddTarget(6.0f);
    ArmRifle(R"("startFireMode": "Queue", "recoilConfig": { "defaultBulletRecoil": { "variances": [1] },
        "defaultCameraRecoil": { "additionShake": true } },)");
    // The second burst shows that the scatter starts over: its first shot has to land in the
    // centre again.
    for (int burst = 0; burst < 2; ++burst) {
        target->hits.clear();
        PlayerBridge::StartFire();
        Step();
        EXPECT_EQ(camera->GetShaker()->ShakeCount(), 1);
        Run(2.0f);
        ASSERT_EQ(target->hits.size(), 3);
        EXPECT_THAT(target->hits[0].point, IsNear(Vec3(0, Eye().Position().y, 6), 0.01f));
        EXPECT_GT(Distance(target->hits[2].point, target->hits[0].point), 0.05f);
    }
    ArmRifle();
    // Arming again replaces the gun, and the hinge of the first must not stay behind.
    EXPECT_EQ(CountActive("Recoil Hinge"), 1);
}

} // namespace
