/*
 * Checks how the player's health turns damage into camera shakes and collisions into damage. Each
 * test gets a player with three shake entries and two overlapping speed ranges, and either calls
 * the health directly or lets a real crate fly into it.
 */
#include "characters/health/FPHealth.h"

#include "characters/controllers/PlayerTest.h"
#include "engine/animation/shakes/CameraShaker.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules;

namespace {

class FPHealthTest : public PlayerTest {
protected:
    FPHealthTest() {
        // The base constructor has already spawned a player without health; this call replaces it.
        SpawnPlayer("", R"("FPHealth": {
            "damageShakes": [{ "shakeSettings": {} }, { "damageRange": [5, 20], "shakeSettings": {} }, {}],
            "velocityDamages": [{ "damage": 10, "velocity": [5, 10] }, { "damage": 25, "velocity": [8, 20] }] })");
        health = player->GetComponent<FPHealth>();
    }

    Ref<FPHealth> health;
};

TEST_P(FPHealthTest, EveryShakeThatFitsTheDamageKicksTheCamera) {
    const Transform& eye = camera->GetCamera()->GetTransform();
    // Damage of 10 fits the first entry's default range and 5 to 20, hence two kicks; 0 and 30 fit
    // only the first, -10 and 150 neither. The third entry has no shake settings and adds none.
    for (const auto& [damage, kicks] : {std::pair(10.0f, 2), {0.0f, 1}, {-10.0f, 0}, {150.0f, 0}, {30.0f, 1}}) {
        health->TakeDamage(damage, {});
        EXPECT_EQ(camera->GetShaker()->ShakeCount(), kicks) << damage;
        EXPECT_EQ(Peak(0.5f, [&] { return Angle(eye.LocalRotation(), Quat()); }) > 1.0f, kicks > 0) << damage;
    }
}

TEST_P(FPHealthTest, AnImpactDealsTheDamageOfEveryRangeThatHoldsItsSpeed) {
    const ContactPoint contact{{1, 2, 3}, Axis::Up};
    const auto strike = [&](float speed) {
        health->OnCollisionEnter({.relativeVelocity = Axis::Up * speed, .contacts = {&contact, 1}});
    };
    DamageInfo last;
    health->OnTakeDamageCallback.Add(health.Get(), [&](float, const DamageInfo& info) { last = info; });

    strike(4);
    // Fast enough, but without a contact point no damage is dealt.
    health->OnCollisionEnter({.relativeVelocity = Axis::Up * 9.0f});
    EXPECT_EQ(health->GetHealth(), 100);

    // A speed of 9 lies in both ranges, so 10 + 25 = 35 is taken from 100.
    strike(9);
    EXPECT_EQ(health->GetHealth(), 65);
    EXPECT_EQ(last.sender, &player->GetTransform());
    EXPECT_EQ(last.point, contact.point);

    health->SetEnabled(false);
    strike(9);
    EXPECT_EQ(health->GetHealth(), 65);
}

TEST_P(FPHealthTest, AThrownCrateHurts) {
    const auto crate = Spawn(R"({ "position": [0, 1, 2],
        "components": { "BoxCollider": { "size": 0.5 }, "RigidBody": { "useGravity": false } } })");
    crate->GetComponent<RigidBody>()->SetVelocity({0, 0, -15});
    Run(0.5f);
    // At 15 only the range from 8 to 20 matches, which costs 25.
    EXPECT_EQ(health->GetHealth(), 75);
}

INSTANTIATE_TEST_SUITE_P(, FPHealthTest, BothBodies());

} // namespace
