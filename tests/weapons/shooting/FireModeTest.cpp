/*
 * Drives a rifle through its fire modes, the mode switch, auto fire, a reload and a re-enable, and
 * checks the shooting sounds by themselves. A typical test arms the rifle, asks for fire through
 * the player's static calls, runs simulated frames, then reads the event string and shot frames
 * that the fixture's callbacks recorded. Ammunition has to be set after arming, which replaces the
 * gun and its magazine and empties both records.
 */
#include "engine/input/InputFeed.h"
#include "weapons/shooting/GunTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::WeaponModules;
using testing::Each;

namespace {

class FireModeTest : public GunTest {
protected:
    // Shots at frames 10, 17 and 24 give {7, 7}; fewer than two shots give an empty list.
    std::vector<std::int64_t> FramesBetweenShots() const {
        std::vector<std::int64_t> gaps;
        for (std::size_t i = 1; i < shotFrames.size(); ++i) {
            gaps.push_back(shotFrames[i] - shotFrames[i - 1]);
        }
        return gaps;
    }

    // Measured around zero, so a view kicked up to 355 degrees reads as -5.
    float Pitch() const { return DeltaAngle(0.0f, Eye().EulerAngles().x); }
};

TEST_F(FireModeTest, EachModeAnswersOneRequestAtItsOwnRate) {
    // At 60 frames a second, 700 rounds a minute wait 6 frames and 500 wait 8. Only a burst adds no frame to that.
    const struct {
        const char* mode;
        int bullets;
        const char* events;
        int gap;
    } cases[] = {{"Single", 30, "(*)", 0},  {"Single", 0, "e", 0}, {"Queue", 30, "(***)", 8}, {"Queue", 2, "(**e)", 8},
                 {"Free", 4, "(****e)", 7}, {"Mute", 30, "", 0},   {"Nonsense", 30, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} with {}", c.mode, c.bullets));
        ArmRifle(fmt::format(R"("startFireMode": "{}", "queueRPM": 500,)", c.mode));
        magazine->SetAmmoCount(c.bullets);
        PlayerBridge::StartFire();
        Run(1.5f);
        EXPECT_EQ(heard, c.events);
        // Each passes on an empty list, so the rows with a gap of 0 are those with at most one
        // shot, where the number plays no part.
        EXPECT_THAT(FramesBetweenShots(), Each(c.gap));
        EXPECT_EQ(magazine->GetAmmoCount(), c.bullets - std::ssize(shotFrames));
    }
}

// 350 rounds a minute is 10.3 frames, so the gun waits 11 and adds one. Asking in each of 40
// frames therefore yields four shots, 12 frames apart.
TEST_F(FireModeTest, SingleShotsCannotBeForcedAboveTheirRate) {
    ArmRifle(R"("startFireMode": "Single", "singleRPM": 350,)");
    for (int frame = 0; frame < 40; ++frame) {
        PlayerBridge::StartFire();
        Step();
    }
    EXPECT_THAT(FramesBetweenShots(), testing::ElementsAre(12, 12, 12));
}

TEST_F(FireModeTest, TheSwitchKeyTakesTheFirstOtherAllowedMode) {
    using enum FireMode;
    ArmRifle();
    // A row holds the allowed modes, the current one and the expected one. Under All, Queue goes
    // back to Single and not on to Free, because the search starts from the first mode each time.
    const FireMode cases[][3] = {{Single | Free, Free, Single},
                                 {Single | Free, Single, Free},
                                 {All, Single, Queue},
                                 {All, Queue, Single},
                                 {Free, Free, Free}};
    for (const auto& [allowed, from, to] : cases) {
        gun->SetFireMode(allowed);
        gun->SwitchFireMode(from);
        InputFeed::Tap(Key::B);
        Step(3);
        EXPECT_EQ(gun->GetActiveFireMode(), to);
    }
}

TEST_F(FireModeTest, AutoFireShootsALivingTargetUntilItDiesAndTheViewSettles) {
    ArmRifle(
        R"("autoFire": true, "recoilConfig": { "defaultCameraRecoil": { "upForce": 0.5, "sideForceRange": 0 } },)");
    AddTarget(45.0f);
    const auto crate =
        Spawn(R"({ "layer": "Zombie", "position": [0, 1.65, 20], "components": { "BoxCollider": {} } })");
    PlayerEvents::ActivateAutoFire();
    Run(0.5f);
    // The crate stands in front of the far target, so it has to go before the second wait can test
    // the range alone.
    crate->SetActive(false);
    Run(0.5f);
    EXPECT_EQ(heard, "") << "neither a crate nor a target out of range is fired at";

    const auto target = AddTarget(8.0f);
    ASSERT_TRUE(RunUntil([&] { return !target->IsAlive(); }));
    // Ten shots of 10 damage use up 100 health. At 0.5 degrees each they could lift the view by 5
    // at most, less what it recovers between shots.
    EXPECT_THAT(Pitch(), testing::AllOf(testing::Lt(-3.0f), testing::Gt(-5.0f)));
    Run(1.0f);
    EXPECT_EQ(heard, "(**********)");
    EXPECT_NEAR(Pitch(), 0.0f, 0.01f);

    target->health = 100.0f;
    PlayerEvents::DeactivateAutoFire();
    Run(0.5f);
    EXPECT_EQ(target->health, 100.0f);
}

TEST_F(FireModeTest, NoShotFallsDuringAReload) {
    ArmRifle(R"("autoFire": true,)");
    magazine->SetAmmoCount(5);
    PlayerEvents::ActivateAutoFire();
    Step(5);
    magazine->MakeReload();
    AddTarget(8.0f);
    PlayerBridge::StartFire();
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_FALSE(magazine->IsReloading());
    // A full magazine of 30 less the first shot; a shot before the refill would not leave 29.
    EXPECT_EQ(magazine->GetAmmoCount(), 29);
}

TEST_F(FireModeTest, AGunThatComesBackFiresOnlyIfTheGameIsBeingPlayed) {
    GameInProgress game;
    ArmRifle();
    for (const bool started : {true, false}) {
        game.started = started;
        player->SetActive(false);
        Step();
        player->SetActive(true);
        shotFrames.clear();
        Run(0.5f);
        // Half a second is 30 frames, which at 7 frames a shot leaves room for four. Nobody calls
        // StartFire here: the gun resumes by itself.
        EXPECT_EQ(shotFrames.size(), started ? 4 : 0);
    }
}

TEST_F(FireModeTest, SoundListsRepeatOnlyTheirLastClip) {
    SoundClip clips[3];
    ShootSounds sounds;
    EXPECT_FALSE(sounds.FetchClip());
    sounds.SetClips({clips[0], clips[1], clips[2]});
    for (const int expected : {0, 1, 2, 2, 2}) {
        EXPECT_EQ(sounds.FetchClip().Get(), &clips[expected]);
    }
    sounds.SetFetchType(ShootSounds::FetchType::Random);
    Ref<SoundClip> previous;
    for (int i = 0; i < 50; ++i) {
        const Ref<SoundClip> clip = sounds.FetchClip();
        EXPECT_TRUE(clip != previous || clip == &clips[2]);
        previous = clip;
    }
}

} // namespace
