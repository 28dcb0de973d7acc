/*
 * Checks the health of a character together with its hitbox, bound events, effects and respawn.
 * The tests spawn a small hierarchy from JSON, deal damage or healing, and compare the health
 * itself with the values that reached the health bar. The two can differ, because a change may
 * happen without telling the bar. Regeneration and the respawn countdown depend on time, so their
 * checks are placed just before and just after the expected moment.
 */
#include "characters/health/CharacterHealth.h"
#include "characters/health/Hitbox.h"
#include "engine/audio/SoundMixer.h"
#include "game_events/GameState.h"
#include "game_events/PlayerEvents.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Gravelhorn::Scripts;
using namespace TarnwickFPSRuntime::SystemModules;
using testing::ElementsAre;

namespace {

struct GameOnLevel final : Object, IGameState {
    int level = 1;

    int GetLevelId() const override { return level; }
    bool IsSteeringAllowed() const override { return true; }
    std::optional<float> GetJoystickAxis() const override { return {}; }
    bool HasPlayStarted() const override { return true; }
};

// Makes OnDead callable from a test, which needs it because damage alone does not announce a
// death.
struct MortalCharacter final : CharacterHealth {
    using CharacterHealth::OnDead;
};

class HealthTest : public WorldTest {
protected:
    HealthTest() {
        // The type has to be registered before a spawn, since the JSON refers to it by name.
        RegisterTypes<MortalCharacter>();
        PlayerEvents::OnUpdateHealth.Add(&listener, [this](float value, float) { bar.push_back(value); });
    }

    /// A started character with these fields. "Lamp" and "Twin" are there for its bound events to act on.
    Ref<MortalCharacter> SpawnCharacter(std::string_view fields = "") {
        // Doubled braces are literal ones to fmt; the single pair takes the fields.
        const auto object = Spawn(fmt::format(R"({{ "name": "Hero", "components": {{ "MortalCharacter": {{ {} }} }},
            "children": [ {{ "name": "Lamp" }}, {{ "name": "Twin", "components": {{ "ObjectHealth": {{}} }} }},
                          {{ "name": "Head", "components": {{ "Hitbox": {{ "multiplier": 2 }} }} }} ] }})",
                                              fields));
        Step();
        return object->GetComponent<MortalCharacter>();
    }

    bool IsLampOn() const { return Find("Lamp")->IsActiveSelf(); }

    Object listener;
    std::vector<float> bar;
};

TEST_F(HealthTest, DamageOfEitherSignHurtsDownToTheMinimumAndNeverAnnouncesDeath) {
    const auto hero = SpawnCharacter();
    std::vector<float> hits;
    hero->OnTakeDamageCallback.Add(&listener, [&](float amount, const DamageInfo&) { hits.push_back(amount); });
    hero->OnDeadCallback.Add(&listener, [] { ADD_FAILURE() << "Death was announced"; });

    // The sign is dropped, so -30 takes 70 to 40. The 150 stops at 0 but is reported in full, and
    // the 5 is still reported as a hit at zero.
    for (const float amount : {30.0f, -30.0f, 150.0f, 5.0f}) {
        hero->TakeDamage(amount, {});
    }

    EXPECT_THAT(bar, ElementsAre(70, 40, 0, 0));
    EXPECT_THAT(hits, ElementsAre(30, 30, 150, 5));
    EXPECT_FALSE(hero->IsAlive());
}

TEST_F(HealthTest, OnlyHealingFromExactlyZeroIsARevival) {
    const auto hero = SpawnCharacter(R"("characterRespawnEvent": { "$type": "RespawnEditorEvent",
        "revive": [{ "call": "@Lamp->SetActive", "with": false }] })");
    int revivals = 0;
    hero->OnReviveCallback.Add(&listener, [&] { ++revivals; });

    // This leaves 0.5, so the healing that follows is no revival, and its 500 stops at 100. The
    // reward does start from 0, but it fills the health without reviving.
    hero->TakeDamage(99.5f, {});
    hero->ApplyHealth(500);
    hero->TakeDamage(100, {});
    hero->SetHealthOnRewarded();
    EXPECT_THAT(bar, ElementsAre(0.5f, 100, 0, 100));
    EXPECT_EQ(revivals, 0);
    EXPECT_TRUE(IsLampOn());

    hero->TakeDamage(100, {});
    // Healing drops its sign as well: -20 from 0 gives 20, and this time it counts as a revival.
    hero->ApplyHealth(-20);
    EXPECT_EQ(hero->GetHealth(), 20);
    EXPECT_EQ(revivals, 1);
    EXPECT_FALSE(IsLampOn());
}

TEST_F(HealthTest, TheFirstThreeLevelsUndoDamageWithoutTellingTheBar) {
    GameOnLevel game;
    GameState::Publish(&game);
    const auto hero = SpawnCharacter();

    // On level 3 the next frame puts the lost 30 back, on level 4 it does not. The bar hears 70
    // both times and never the return to 100.
    for (const auto& [level, expected] : {std::pair(3, 100.0f), std::pair(4, 70.0f)}) {
        game.level = level;
        hero->TakeDamage(30, {});
        Step();
        EXPECT_EQ(hero->GetHealth(), expected);
    }
    EXPECT_THAT(bar, ElementsAre(70, 70));
}

TEST_F(HealthTest, AHitboxScalesDamageAndUsesUpItsProtection) {
    SpawnCharacter();
    const auto head = Get<IDamageable>("Head");

    // Each hit is doubled to 60. The protection swallows the first and 40 of the second, which
    // lets 20 through, and the third lands in full: 100, 80, 20.
    for (int i = 0; i < 3; ++i) {
        head->TakeDamage(30, {});
    }

    EXPECT_THAT(bar, ElementsAre(100, 80, 20));
    EXPECT_EQ(Get<IHealth>("Head")->GetHealth(), 20);
}

TEST_F(HealthTest, BoundEventsHearOfDamageAndDeath) {
    const auto hero = SpawnCharacter(R"("onTakeDamageEvent": ["@Twin->TakeDamage"], "characterDeathEvent": {
        "$type": "SwitcherEvent", "eventCallback": [{ "call": "@Lamp->SetActive", "with": false }] })");
    hero->TakeDamage(10, {});
    EXPECT_EQ(Get<ObjectHealth>("Twin")->GetHealth(), 90);

    // Called directly, as a fatal hit would not set off the death event.
    hero->OnDead();
    EXPECT_FALSE(IsLampOn());
}

TEST_F(HealthTest, RegenerationWaitsAfterEachHitAndOutlivesTheEffectList) {
    const auto hero = SpawnCharacter(
        R"("healthEffect": [{ "$type": "RegenerationEffect", "increasePoints": 15, "rateTime": 1, "delayTime": 2 }])");
    // Clearing the list after the start does not stop the effect that is already running.
    hero->ClearHealthEffects();

    hero->TakeDamage(30, {});
    Run(1.5f);
    hero->TakeDamage(10, {});
    // The second hit starts the 2 s wait again, so nothing has been added 3.4 s after the first
    // hit. At 2.5 s after the second, one portion of 15 has arrived.
    Run(1.9f);
    EXPECT_EQ(hero->GetHealth(), 60);
    Run(0.6f);
    EXPECT_EQ(hero->GetHealth(), 75);
    Run(5.0f);
    // The last portion is cut short: 90 + 15 stops at 100.
    EXPECT_THAT(bar, ElementsAre(70, 60, 75, 90, 100));

    hero->TakeDamage(10, {});
    // At zero the regeneration must not bring the character back.
    hero->TakeDamage(90, {});
    Run(5.0f);
    EXPECT_FALSE(hero->IsAlive());

    hero->ApplyHealth(50);
    hero->TakeDamage(10, {});
    Destroy(hero);
    Run(5.0f);
    EXPECT_EQ(bar.back(), 40) << "It ends with its health";
}

TEST_F(HealthTest, ThePitchSinksWithTheHealth) {
    UseShippedAsset("Sounds/Mixer");
    const auto hero = SpawnCharacter(
        R"("healthEffect": [{ "$type": "PitchMixerEffect", "mixer": "Sounds/Mixer", "parameter": "EffectsPitch" }])");

    // The damage adds up, so the health is 60, 25 and 0 when the pitch is read.
    for (const auto& [damage, pitch] : {std::pair(40.0f, 1.0f), std::pair(35.0f, 0.5f), std::pair(25.0f, 0.1f)}) {
        hero->TakeDamage(damage, {});
        Step();
        EXPECT_EQ(Assets::Load<SoundMixer>("Sounds/Mixer")->GetParameter("EffectsPitch"), pitch);
    }
}

TEST_F(HealthTest, TheRespawnCountdownMovesAndRevives) {
    const auto hero = SpawnCharacter(R"("health": 0)");
    hero->GetTransform().SetPosition({5, 5, 5});
    RespawnEditorEvent respawn;
    // The event is built by hand here, so it has to be given its character before the countdown
    // starts.
    respawn.Initialize(*hero);

    hero->StartRoutine(respawn.DelayCoroutine());
    // The revival is due between 2.9 s and 3.1 s, and it moves the character to the origin.
    Run(2.9f);
    EXPECT_FALSE(hero->IsAlive());
    Run(0.2f);
    EXPECT_EQ(hero->GetHealth(), 100);
    EXPECT_EQ(hero->GetTransform().Position(), Vec3());
}

TEST_F(HealthTest, ADamageInfoWithoutASenderCanBePrinted) {
    EXPECT_EQ((DamageInfo{nullptr, {1, 2, 3}, Axis::Up}.ToString()),
              "Damage Info (Sender: , Point: (1.00, 2.00, 3.00), Normal: (0.00, 1.00, 0.00))");
}

} // namespace
