/*
 * Upsets the player in the middle of an action and checks that the hands recover. Every moment is
 * combined with every upset, which makes 9 x 3 = 27 tests. Each brings the player to the moment,
 * interrupts once, and waits until all switches must be over. It then expects a single weapon that
 * fires and reloads, and gear that comes out and goes away again.
 */
#include "characters/health/ObjectHealth.h"
#include "weapons/inventory/ArmouryTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules;
using namespace TarnwickFPSRuntime::WeaponModules;

namespace {

enum class Moment {
    PuttingAway,
    TakingOut,
    Reloading,
    InsideAHit,
    ReachingForAGrenade,
    Throwing,
    Stabbing,
    PuttingAGrenadeAway,
    ComingBackFromAGrenade
};
// The words stand in the order of the enumerators. A new moment needs its word at the same place,
// and an entry in the list of test values at the end.
EnumNames NamesOf(Moment) {
    return "PuttingAway TakingOut Reloading InsideAHit ReachingForAGrenade Throwing Stabbing PuttingAGrenadeAway "
           "ComingBackFromAGrenade";
}

enum class Upset { SwitchWeapon, DeactivatePlayer, DestroyTarget };
EnumNames NamesOf(Upset) {
    return "SwitchWeapon DeactivatePlayer DestroyTarget";
}

class InterruptionTest : public ArmouryTest, public testing::WithParamInterface<std::tuple<Moment, Upset>> {
protected:
    void InterruptAfter(Key key, float seconds) {
        Press(key);
        Run(seconds);
        Interrupt();
    }

    void Interrupt() {
        // The target's damage event is raised by later hits too, including those of the final
        // checks. Only the first call may upset anything.
        if (std::exchange(interrupted, true)) {
            return;
        }
        switch (std::get<Upset>(GetParam())) {
        // Slot 3 holds the carbine, which the test adds before it starts.
        case Upset::SwitchWeapon: PlayerBridge::LoadItem("Slot 3"); break;
        case Upset::DeactivatePlayer: player->SetActive(false); break;
        case Upset::DestroyTarget: Destroy(target); break;
        }
    }

    Ref<SceneObject> target;
    bool interrupted = false;
};

TEST_P(InterruptionTest, ExactlyOneWeaponIsLeftAndEverythingStillWorks) {
    const auto [moment, upset] = GetParam();
    Outfit();
    inventory->AddItem(ItemOf("Carbine"));
    target = Spawn(R"({ "layer": "Zombie", "position": [0, 1.65, 2],
        "components": { "BoxCollider": {}, "ObjectHealth": { "health": 1000, "maxHealth": 1000 } } })");
    // Proves that the weapon works beforehand, and leaves the magazine short of 30 so that there
    // is something to reload.
    ASSERT_TRUE(Fires());

    // A switch puts the rifle away until 0.2 s and takes the pistol out until 0.5 s, so 0.1 and
    // 0.35 fall into its two halves. With a grenade the rifle is away at 0.2 s, the throw lasts
    // 0.6 s until 0.8 s, the grenade is away at 1.0 s and the rifle back at 1.3 s. The times 0.1,
    // 0.35, 0.9 and 1.15 hit these four stretches.
    switch (moment) {
    case Moment::PuttingAway: InterruptAfter(Key::Digit2, 0.1f); break;
    case Moment::TakingOut: InterruptAfter(Key::Digit2, 0.35f); break;
    case Moment::Reloading: InterruptAfter(Key::R, 0.2f); break;
    case Moment::ReachingForAGrenade: InterruptAfter(Key::G, 0.1f); break;
    case Moment::Throwing: InterruptAfter(Key::G, 0.35f); break;
    case Moment::Stabbing: InterruptAfter(Key::V, 0.6f); break;
    case Moment::PuttingAGrenadeAway: InterruptAfter(Key::G, 0.9f); break;
    case Moment::ComingBackFromAGrenade: InterruptAfter(Key::G, 1.15f); break;
    case Moment::InsideAHit:
        // The upset comes from within the damage event, while the shot that caused it is still
        // being handled.
        target->GetComponent<ObjectHealth>()->OnTakeDamageCallback.Add(target.Get(), [&] { Interrupt(); });
        PlayerBridge::StartFire();
        ASSERT_TRUE(RunUntil([&] { return interrupted; }));
        PlayerBridge::StopFire();
    }
    // A deactivated player stays so for two frames. After the other upsets the player is active
    // anyway.
    Step(2);
    player->SetActive(true);
    Run(2.0f);

    // Once the rifle is away, the pistol is what remains. Before that, deactivation calls the
    // switch off and leaves the rifle, whereas the loss of the target has no bearing on it and the
    // pistol still comes.
    const bool pistol = moment == Moment::TakingOut || (moment == Moment::PuttingAway && upset == Upset::DestroyTarget);
    const Names expected{upset == Upset::SwitchWeapon ? "Carbine" : pistol ? "Pistol" : "Rifle"};
    ASSERT_EQ(Shown(), expected);
    EXPECT_EQ(inventory->GetEquippedItem(), ItemOf(expected.front()));
    EXPECT_TRUE(Fires());
    Press(Key::R);
    Settle();
    EXPECT_EQ(InHand<AmmoSystem>()->GetAmmoCount(), 30);
    // After 0.6 s the gear is in the hands, and 1.5 s more are enough to use it and bring the
    // weapon back.
    for (const auto& [key, gear] : {std::pair(Key::G, "Grenade"), std::pair(Key::V, "Knife")}) {
        Press(key);
        Settle();
        EXPECT_EQ(Shown(), Names{gear});
        Run(1.5f);
        EXPECT_EQ(Shown(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, InterruptionTest,
    testing::Combine(testing::Values(Moment::PuttingAway, Moment::TakingOut, Moment::Reloading, Moment::InsideAHit,
                                     Moment::ReachingForAGrenade, Moment::Throwing, Moment::Stabbing,
                                     Moment::PuttingAGrenadeAway, Moment::ComingBackFromAGrenade),
                     testing::Values(Upset::SwitchWeapon, Upset::DeactivatePlayer, Upset::DestroyTarget)),
    [](const auto& row) {
        // Gives names such as SwitchWeaponWhilePuttingAway.
        return fmt::format("{}While{}", EnumName(std::get<Upset>(row.param)), EnumName(std::get<Moment>(row.param)));
    });

} // namespace
