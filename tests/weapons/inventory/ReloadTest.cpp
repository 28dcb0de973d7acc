/*
 * Checks how magazines refill from their reserve: how many bullets move, how long it takes, which
 * callbacks fire in which order, and when a request is refused. HoldMagazine puts a weapon with
 * one reload component in the hand and logs its callbacks in `heard`. A test then sets the counts,
 * presses a key or removes ammo, waits with SecondsUntil and compares Counts, which pairs the
 * bullets in the magazine with those in reserve.
 */
#include "game_events/GameState.h"
#include "weapons/WeaponUtilities.h"
#include "weapons/inventory/ArmouryTest.h"
#include "weapons/reloading/WeaponSequentialReloadSystem.h"
#include "weapons/reloading/WeaponStandardReloadSystem.h"

using namespace engine;
using namespace TarnwickFPSRuntime::WeaponModules;

namespace {

class ReloadTest : public ArmouryTest {
protected:
    void HoldMagazine(std::string_view component) {
        // The component is fetched by its base class, so standard and sequential systems share
        // this helper; tests that need more cast with As.
        magazine = Hold(fmt::format(R"({{ "components": {{ {} }} }})", component))->GetComponent<WeaponReloadSystem>();
        Listen(magazine->OnStartReloadCallback, "start");
        Listen(magazine->OnReloadCallback, "empty");
        Listen(magazine->OnReloadClipCallback, "partial");
        Listen(magazine->OnEndReloadCallback, "end");
        Step();
    }
    // Returns the simulated time that passed until the reload state matched. The result moves in
    // whole steps, which is why callers compare it with a tolerance, and a state that is never
    // reached fails the test.
    float SecondsUntil(bool reloading) {
        const float start = Time::Now();
        EXPECT_TRUE(RunUntil([&] { return magazine->IsReloading() == reloading; }));
        return Time::Now() - start;
    }
    std::pair<int, int> Counts() const { return {magazine->GetAmmoCount(), magazine->GetClipCount()}; }
};

// Gives the fixed answers of a game under way. The empty optional means that there is no joystick
// axis to read.
struct GameInPlay final : Object, Gravelhorn::Scripts::IGameState {
    int GetLevelId() const override { return 1; }
    bool IsSteeringAllowed() const override { return true; }
    std::optional<float> GetJoystickAxis() const override { return {}; }
    bool HasPlayStarted() const override { return true; }
};

TEST_F(ReloadTest, AStandardReloadMovesBulletsByItsTypeAfterItsWait) {
    using enum WeaponStandardReloadSystem::ReloadType;
    struct Case {
        WeaponStandardReloadSystem::ReloadType type;
        std::pair<int, int> before, after;
    };
    HoldMagazine(R"("WeaponStandardReloadSystem": { "maxAmmoCount": 30 })");
    // Counts are {magazine, reserve} with room for 30. Default takes what is missing: {10, 50}
    // needs 20 and ends at {30, 30}. Realistic takes a whole 30 from the reserve, or all that is
    // left, and the magazine still stops at 30: {10, 50} ends at {30, 20}, losing 10, and {20, 15}
    // ends at {30, 0}, losing 5.
    for (const auto& [type, before, after] :
         {Case{Default, {10, 15}, {25, 0}}, Case{Default, {10, 50}, {30, 30}}, Case{Default, {0, 50}, {30, 20}},
          Case{Realistic, {10, 15}, {25, 0}}, Case{Realistic, {10, 50}, {30, 20}},
          Case{Realistic, {20, 15}, {30, 0}}}) {
        magazine.As<WeaponStandardReloadSystem>()->SetReloadType(type);
        magazine->SetAmmoCount(before.first);
        magazine->SetClipCount(before.second);
        Press(Key::R);
        // Reloading from empty takes 4 seconds, and with bullets left it takes 3.
        EXPECT_NEAR(SecondsUntil(false), before.first == 0 ? 4.0f : 3.0f, 0.03f);
        EXPECT_EQ(Counts(), after);
    }
}

TEST_F(ReloadTest, TheKeyIsRefusedWithAFullMagazineOrAnEmptyReserve) {
    HoldMagazine(R"("WeaponStandardReloadSystem": { "maxAmmoCount": 30, "unlimitedClip": true })");
    Press(Key::R);
    // One bullet leaves room in the magazine, so this refusal can only come from the empty
    // reserve, which counts even with unlimitedClip set.
    magazine->SetAmmoCount(1);
    magazine->SetClipCount(0);
    Press(Key::R);
    EXPECT_EQ(heard, "");
}

TEST_F(ReloadTest, AnEmptyMagazineReloadsByItselfAndPausesAutomaticFire) {
    GameInPlay game;
    // The game is published by address and has to outlive the steps below.
    Gravelhorn::Scripts::GameState::Publish(&game);
    HoldMagazine(
        R"("WeaponStandardReloadSystem": { "maxAmmoCount": 5, "autoReloading": true, "unlimitedClip": true })");
    Listen(PlayerEvents::OnDeactivateAutoFire, "hold");
    Listen(PlayerEvents::OnActivateAutoFire, "fire");
    magazine->RemoveAmmo(5);
    EXPECT_NEAR(SecondsUntil(true), 0.5f, 0.04f);
    SecondsUntil(false);
    // Automatic fire is held before the reload starts and resumes just before it ends. The reserve
    // stays at 256 because it is unlimited.
    EXPECT_EQ(heard, "hold start empty fire end ");
    EXPECT_EQ(Counts(), std::pair(5, 256));
}

TEST_F(ReloadTest, ASequentialReloadLoadsBulletByBulletUntilFullOrBrokenOff) {
    // The first input name matches no action and must not stop "Attack" from working.
    HoldMagazine(R"("WeaponSequentialReloadSystem":
        { "maxAmmoCount": 6, "clipCount": 10, "breakLoopReloadInputs": ["No Such Action", "Attack"] })");
    Listen(magazine.As<WeaponSequentialReloadSystem>()->OnLoopReloadCallback, "+");
    magazine->SetAmmoCount(2);
    Press(Mouse::LeftButton); // Before the reload, so it breaks nothing.
    Press(Key::R);
    // Four bullets are missing from six, so the loop callback fires four times and the reserve
    // drops from 10 to 6.
    EXPECT_NEAR(SecondsUntil(false), 7.0f, 0.11f);
    EXPECT_EQ(heard, "start partial + + + + end ");
    EXPECT_EQ(Counts(), std::pair(6, 6));

    magazine->SetAmmoCount(0);
    Press(Key::R);
    Run(2.5f);
    // Breaking off keeps what was loaded: two bullets are in, and the reserve has gone from 6 to
    // 4.
    Press(Mouse::LeftButton);
    SecondsUntil(false);
    EXPECT_EQ(Counts(), std::pair(2, 4));
}

TEST_F(ReloadTest, NoCountLeavesItsBounds) {
    HoldMagazine(R"("WeaponStandardReloadSystem": { "maxAmmoCount": 30 })");
    // The extremes matter because adding the largest int to a positive count overflows, and the
    // smallest int has no positive counterpart. Negative amounts must not work as the opposite
    // operation either.
    for (const int count : {600, -600, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        EXPECT_FALSE(magazine->AddAmmo(count) || magazine->RemoveAmmo(count)) << count;
        EXPECT_FALSE(magazine->AddClip(count) || magazine->RemoveClip(count)) << count;
    }
    magazine->SetMaxClipCount(10);
    // Lowering the limit does not trim the 256 already held, so the reserve is above it and even
    // adding zero is refused. Removing one still works and gives the 255 below.
    EXPECT_FALSE(magazine->AddClip(0) || magazine->AddClip(-1));
    EXPECT_TRUE(magazine->RemoveClip(1));
    WeaponUtilities::UnlimitedAmmo = true;
    // With unlimited ammo, removing more than the magazine holds succeeds and leaves the 30
    // untouched.
    EXPECT_TRUE(magazine->RemoveAmmo(600));
    EXPECT_EQ(Counts(), std::pair(30, 255));
}

} // namespace
