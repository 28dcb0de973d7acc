/*
 * Checks what the player gets to see: health bars, popups, combos, praise and the HUD in the
 * arena, then props that hide, fade or change expression by themselves. The combat tests cause
 * things by hits, kills or direct calls to PlayerEvents and the game hub, and read the objects
 * that appear. The prop tests need no arena and spawn what they use. Much of it turns on timing,
 * with runs that end just before or just after a limit.
 */
#include "ArenaTest.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/feedback/FloatingHealth.h"
#include "game/feedback/RewardHolder.h"
#include "game/feedback/TextEffectsHandler.h"
#include "game/props/FaceExpressionHandler.h"
#include "game/props/MaterialEffects.h"

using namespace engine;
using namespace Gravelhorn::Scripts;

namespace {

class CombatFeedback : public ArenaTest {};

TEST_F(CombatFeedback, TheHealthBarFollowsAZombieUntilASecondAfterItsLastHit) {
    const Zombie zombie = Place("Walker", {1, 0, 10});
    Shoot(zombie, 25);
    Run(0.6f);
    Shoot(zombie, 25);
    // The first hit is now 1.5 s old and the second 0.9 s, so a bar that is still there shows that
    // the second hit began the count again. The next 0.2 s takes it past one second.
    Run(0.9f);
    const Ref<FloatingHealth> bar = FindComponent<FloatingHealth>();
    ASSERT_TRUE(bar);
    // Two hits of 25 leave 50 of the Walker's 100 health.
    EXPECT_FLOAT_EQ(bar->GetTransform().Find("Fill")->GetComponent<Image>()->FillAmount(), 0.5f);
    // The bar lies in screen coordinates, so the point 2.35 above the zombie's feet is projected
    // before the two are compared.
    EXPECT_THAT(Vec2(bar->GetTransform().Position()),
                IsNear(Vec2(Camera::Main()->WorldToScreen({1, 2.35f, 10})), 5.0f));
    Run(0.2f);
    EXPECT_FALSE(FindComponent<FloatingHealth>());

    Kill(zombie);
    EXPECT_FALSE(FindComponent<FloatingHealth>());
    Shoot(Place("Walker", {0, 0, 10}), 1);
    // The same object comes back for another zombie: bars are put away and used again, not
    // destroyed.
    EXPECT_EQ(FindComponent<FloatingHealth>(), bar);
}

TEST_F(CombatFeedback, APopupRisesAndGoesAndIsWhiteWithoutColours) {
    Shoot(
        Spawn(
            R"({ "$extends": "Zombies/Walker", "position": [0, 0, 9], "components": { "Damage": { "colors": [] } } })")
            ->GetComponent<EnemyController>(),
        1);
    const Ref<RewardHolder> popup = FindComponent<RewardHolder>();
    // Only the form of the text is fixed: both "xp 45" and "xp 120" would pass.
    EXPECT_THAT(popup->GetComponent<Text>()->GetText(), testing::MatchesRegex("xp [0-9]{2,3}"));
    EXPECT_EQ(popup->GetComponent<Text>()->GetColor(), Color::White);
    const float height = popup->GetTransform().Position().y;
    Run(0.4f);
    EXPECT_GT(popup->GetTransform().Position().y, height);
    Run(0.2f);
    EXPECT_FALSE(FindComponent<RewardHolder>());
}

TEST_F(CombatFeedback, AGunEarnedAsTheLevelEndsLeavesTheWeaponInterfaceHidden) {
    int showings = 0;
    GameManager::Hub().OnEnableWeaponUI.Add(&listener, [&] { ++showings; });
    // One point short of the price, so the kill is bound to buy a gun. The level then ends before
    // the weapon interface has had time to return, and it must stay hidden.
    GameManager::CurrentXp.Set(GameManager::UpgradeXpCost - 1);
    Kill(Place("Walker", {0, 0, 10}));
    GameManager::Hub().GameplayCompleted(true);
    Run(0.6f);
    EXPECT_EQ(showings, 0);
}

TEST_F(CombatFeedback, ExperienceBuysGunsUpToTheLastEvenWithAKillingHit) {
    int upgrades = 0;
    bool weaponShown = true;
    PlayerEvents::OnUpgradeWeapon.Add(&listener, [&] { ++upgrades; });
    GameManager::Hub().OnDisableWeaponUI.Add(&listener, [&] { weaponShown = false; });
    GameManager::Hub().OnEnableWeaponUI.Add(&listener, [&] { weaponShown = true; });

    GameManager::UpgradeXpCost.Set(5000);
    // The hit earns 500, making 5200. The gun costs 5000, which leaves 200, and the next price
    // becomes 30000.
    GameManager::CurrentXp.Set(4700);
    Kill(Place("Walker", {0, 0, 10}));
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(GameManager::CurrentXp, 200);
    EXPECT_EQ(GameManager::UpgradeXpCost, 30000);
    EXPECT_FALSE(weaponShown);
    Run(0.6f);
    EXPECT_TRUE(weaponShown);

    // With the last gun already in hand there is nothing left to buy, so a hit adds no experience
    // and the 200 stay.
    Game().CurrentGunIndex = Game().MaxGunIndex;
    Shoot(Place("Walker", {0, 0, 10}), 1);
    EXPECT_EQ(GameManager::CurrentXp, 200);
}

TEST_F(CombatFeedback, QuickKillsBuildAComboThatALullOrABlowEnds) {
    Spawn(R"({ "components": { "ComboHolder": { "text": "@Combo", "fillImage": "@Time", "holderObject": "@Combo" } },
      "children": [{ "name": "Combo", "active": false, "components": { "Text": {} } },
                   { "name": "Time", "components": { "Image": {} } }] })");
    // Each pair is the pause before a kill and the multiplier expected after it. A pause of 2.5 s
    // is too long to start a combo but not to continue one, while 3.1 s ends it. The fifth kill
    // stays at 3 because the arena sets that as the maximum.
    const std::pair<float, int> pausesAndMultipliers[] = {{0, 1}, {2.5f, 1}, {1.5f, 2}, {2.5f, 3},
                                                          {1, 3}, {3.1f, 1}, {1, 2}};
    for (const auto& [pause, multiplier] : pausesAndMultipliers) {
        Run(pause);
        PlayerEvents::EnemyIsDead();
        EXPECT_EQ(Game().XpMultiplier(), multiplier) << pause;
        EXPECT_EQ(Find("Combo")->IsActiveSelf(), multiplier > 1) << pause;
    }
    EXPECT_EQ(Get<Text>("Combo")->GetText(), "x2");
    // The multiplier stands at 2, so a hit worth 500 brings 1000. It does not kill, so the combo
    // stays as it was.
    Shoot(Place("Walker", {0, 0, 10}), 1);
    EXPECT_EQ(GameManager::CurrentXp, 1000);

    PlayerEvents::ResetCombo();
    EXPECT_EQ(Game().XpMultiplier(), 1);
    EXPECT_FALSE(Find("Combo")->IsActiveSelf());
}

TEST_F(CombatFeedback, PraiseIsSpacedOutAndNeverRepeats) {
    GameManager::Hub().GameplayStarted();
    WriteAsset("Good", "{}");
    WriteAsset("Great", "{}");
    // This handler has no effects to choose from. It hears the same events as the one below and
    // must get through them with an empty list.
    Spawn(R"({ "components": { "TextEffectsHandler": {} } })");
    Transform& praises =
        Spawn(R"({ "components": { "TextEffectsHandler": { "m_Particles": ["Good", "Great"] } } })")->GetTransform();
    // Eight kills 1.6 s apart bring four praises: one pause is too short for the next praise and
    // two are enough. With two effects and no repeats, they can only alternate.
    for (int kill = 0; kill < 8; ++kill) {
        PlayerEvents::PlayTextEffect();
        Run(1.6f);
    }
    ASSERT_EQ(praises.ChildCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(praises.Child(i).Name(), i % 2 == 0 ? "Great" : "Good");
    }
}

TEST_F(CombatFeedback, TheHudShowsKillsHealthAndBlows) {
    Spawn(R"({ "components": { "KillCounter": { "killText": "@Kills" }, "PlayerHealth": { "fill": "@Life" },
                               "BloodEffect": { "img": "@Blood" } },
      "children": [{ "name": "Kills", "components": { "Text": {} } }, { "name": "Life", "components": { "Image": {} } },
                   { "name": "Blood", "components": { "Image": {} } }] })");
    // Close enough to strike almost at once. The wait ends on the first step in which health has
    // dropped, so the blood is read before it has faded.
    const Zombie zombie = Place("Walker", {0, 0, 1.8f});
    EnemyEvents::ActivateAI(1);
    ASSERT_TRUE(RunUntil([&] { return PlayerHealth() < 100; }));
    EXPECT_GT(Get<Image>("Blood")->GetColor().a, 0.8f);
    Kill(zombie);
    Run(1);
    EXPECT_EQ(Get<Image>("Blood")->GetColor().a, 0);
    EXPECT_FLOAT_EQ(Get<Image>("Life")->FillAmount(), PlayerHealth() / 100);
    EXPECT_EQ(Get<Text>("Kills")->GetText(), "1");

    // Zero out of zero must leave an empty bar. A plain division would give NaN, which does not
    // compare equal to 0.
    PlayerEvents::UpdateHealth(0, 0);
    EXPECT_EQ(Get<Image>("Life")->FillAmount(), 0);
}

class Props : public WorldTest {};

TEST_F(Props, EffectsPutThemselvesAway) {
    const auto effect = Spawn(R"({ "components": { "ParticleSystem": { "burst": 1, "lifetime": 0.5 },
                                                   "ParticleDisableHandler": {} } })");
    const auto banner = Spawn(R"({ "components": { "Time_to_hide": { "time": 0.5 }, "LeanPopIn": {} }, "scale": 2 })");
    Run(0.2f);
    // Switching the banner off and on at 0.2 s starts its half second again, and its scale starts
    // again from 0. At 0.65 s the effect, which was not restarted, is gone while the banner is
    // still up; at 0.75 s the banner has had 0.55 s and is hidden.
    banner->SetActive(false);
    banner->SetActive(true);
    EXPECT_EQ(banner->GetTransform().LocalScale(), Vec3(0));
    EXPECT_TRUE(effect);
    Run(0.45f);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(banner->IsActiveSelf());
    EXPECT_THAT(banner->GetTransform().LocalScale(), IsNear(Vec3(2), 0.3f));
    Run(0.1f);
    EXPECT_FALSE(banner->IsActiveSelf());
}

TEST_F(Props, ColourDrainsWhileTimeStandsStill) {
    const auto prop = Spawn(R"({ "components": { "MeshRenderer": {}, "ColorChange": { "renderers": ["@."] } } })");
    Step();
    EXPECT_FLOAT_EQ(prop->GetComponent<MeshRenderer>()->DrawnMaterial().saturation, 1.2f);
    // The drain has to run on unscaled time, since scaled time does not advance at all here.
    Time::SetScale(0);
    prop->GetComponent<ColorChange>()->ChangeToDark();
    Run(0.2f);
    EXPECT_EQ(prop->GetComponent<MeshRenderer>()->DrawnMaterial().saturation, 0);
}

TEST_F(Props, AFaceHoldsAnExpressionBlinksAndRelaxes) {
    const auto head = Spawn(R"({ "components": { "MeshRenderer": {},
      "FaceExpressionHandler": { "face": "@.", "eyes": "@Eyes", "blendTime": 0.2 } },
      "children": [{ "name": "Eyes", "components": { "MeshRenderer": {} } }] })");
    FaceExpressionHandler& face = *head->GetComponent<FaceExpressionHandler>();
    const MeshRenderer& skin = *head->GetComponent<MeshRenderer>();
    Step();
    // The second expression replaces the first at once, so shape 3 is at 0 later while shape 1 is
    // full. The blink runs on the separate eyes renderer and is over within a second, while the
    // face still holds its look; 1.5 s later the face has relaxed too.
    face.Angry();
    face.Sad();
    face.EyesBlow();
    EXPECT_TRUE(RunUntil([&] { return Get<MeshRenderer>("Eyes")->BlendShapeWeight(1) == 100; }));
    Run(1);
    EXPECT_EQ(Get<MeshRenderer>("Eyes")->BlendShapeWeight(1), 0);
    EXPECT_NEAR(skin.BlendShapeWeight(1), 100, 10);
    EXPECT_EQ(skin.BlendShapeWeight(3), 0);
    Run(1.5f);
    EXPECT_NEAR(skin.BlendShapeWeight(1), 0, 10);
}

} // namespace
