/*
 * Checks the inventory from the outside: which weapon is shown, which item counts as equipped, and
 * which events were raised in what order. Most tests call Outfit, start listening, feed keys or
 * direct calls, and wait for a switch to pass. Some look in on the way, where their waits rest on
 * the 0.2 s for putting away and 0.3 s for taking out. The last test needs no world and covers the
 * typed custom data of an item.
 */
#include "characters/health/ObjectHealth.h"
#include "weapons/inventory/ArmouryTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules;
using namespace TarnwickFPSRuntime::WeaponModules;

namespace {

class InventoryTest : public ArmouryTest {
protected:
    // To be called after Outfit, since that replaces the player and the inventory whose events are
    // heard. The first equip is then already over and leaves no words.
    void ListenToAll() {
        Listen(inventory->OnHideCallback, "hide");
        Listen(inventory->OnEquipStartedCallback, "show");
        Listen(inventory->OnEquipPerformedCallback, "equipped");
        Listen(inventory->OnTossCallback, "drop");
        Listen(inventory->OnTossItemCallback, "toss");
        Listen(inventory->OnSwapItemStartedCallback, "swap");
        Listen(inventory->OnSwapItemPerformedCallback, "swapped");
    }
    bool Plays(const char* state) const { return InHand<Animator>()->CurrentState().Is(state); }
};

TEST_F(InventoryTest, ASwitchPutsOneWeaponAwayThenTakesTheOtherOutAndNeitherFiresMeanwhile) {
    Outfit();
    ListenToAll();
    Press(Key::Digit2);
    EXPECT_TRUE(InHand<Animator>()->GetBool("Hide"));
    EXPECT_FALSE(InHand<WeaponShootingSystem>()->IsEnabled());
    // With the frame of Press about 0.17 s have passed, so the rifle has not quite gone.
    Run(0.15f);
    EXPECT_EQ(Shown(), Names{"Rifle"});

    // At about 0.27 s the pistol is on its way out. Fires takes some 0.22 s more and ends at 0.48
    // s, just before the 0.5 s at which the pistol counts as equipped.
    Run(0.1f);
    EXPECT_EQ(Shown(), Names{"Pistol"});
    EXPECT_TRUE(Plays("Select"));
    EXPECT_FALSE(Fires());
    EXPECT_EQ(inventory->GetEquippedItem(), ItemOf("Rifle"));

    Run(0.1f);
    EXPECT_EQ(inventory->GetEquippedItem(), ItemOf("Pistol"));
    EXPECT_TRUE(Fires());
    // Neither the key of the weapon in hand nor that of an empty slot starts anything, so the
    // record shows a single switch.
    Press(Key::Digit2);
    Press(Key::Digit3);
    Settle();
    EXPECT_EQ(heard, "hide show equipped ");
}

TEST_F(InventoryTest, TheHideKeyTogglesAndTheTossKeyDropsTheWeaponAhead) {
    Outfit(R"("startInputKey": "Slot 1", "options": "DisposeEquppableItem")");
    ListenToAll();
    Press(Key::H);
    Settle();
    EXPECT_EQ(Shown(), Names{});
    inventory->HideItemForce(false);
    EXPECT_TRUE(inventory->IsEquipped());
    inventory->HideItemForce(true);
    Press(Key::H);
    Press(Key::T); // Refused: the rifle is on its way out.
    Settle();
    // Reading the record also empties it, so the check after the toss sees just the words of the
    // toss.
    EXPECT_EQ(std::exchange(heard, ""), "hide hide show equipped ");

    // Kept to show that a toss destroys the first-person object: the reference must be null at the
    // end.
    const Ref<Transform> rifle = inventory->GetEquippedTransform();
    Press(Key::T);
    Settle();
    EXPECT_EQ(heard, "hide drop toss ");
    EXPECT_THAT(Get<RigidBody>("Dropped")->Velocity(), IsNear(Vec3(0, 0, 2), 0.01f));
    EXPECT_FALSE(inventory->GetEquippedItem());
    EXPECT_FALSE(inventory->FindAllItem("Rifle"));
    EXPECT_FALSE(rifle);
}

TEST_F(InventoryTest, AForcedTossInMidSwitchLeavesTheHandsEmpty) {
    Outfit();
    Press(Key::Digit2);
    // The rifle is away by now and the pistol only half out.
    Run(0.3f);
    inventory->TossAllItemsForce();
    Settle();
    // Rifle, pistol, grenade and knife each leave one dropped object. The empty slots leave none.
    EXPECT_EQ(CountActive("Dropped"), 4);
    EXPECT_EQ(Shown(), Names{});
    EXPECT_FALSE(inventory->GetEquippedItem());
    EXPECT_TRUE(inventory->Items().empty());
}

TEST_F(InventoryTest, ASwapReplacesTheEquippedItemOfItsTypeOrElseTheFirst) {
    Outfit(R"("startInputKey": "Slot 2")");
    ListenToAll();
    EXPECT_TRUE(inventory->SwapItem(ItemOf("Carbine")));
    // Refused because the first swap is still running, and it leaves no trace in the events.
    EXPECT_FALSE(inventory->SwapItem(ItemOf("Pistol")));
    Settle();
    EXPECT_EQ(heard, "swap hide drop toss show equipped swapped ");
    EXPECT_EQ(inventory->GetGroups()["Gun"]["Slot 2"], ItemOf("Carbine"));

    // With a knife in hand no gun is equipped, so the next swap falls to the first slot of the
    // group, where the rifle is.
    inventory->UseItem(ItemOf("Knife"));
    Settle();
    inventory->SwapItem(ItemOf("Pistol"));
    Settle();
    EXPECT_EQ(inventory->GetGroups()["Gun"]["Slot 1"], ItemOf("Pistol"));
    EXPECT_EQ(inventory->GetLastUsedInputKey(), "Slot 1");
    EXPECT_EQ(Shown(), Names{"Pistol"});
}

TEST_F(InventoryTest, APickupTakesAFreeSlotAndTheOldWeaponsKeyStillWorks) {
    Outfit();
    EXPECT_FALSE(inventory->AddItem(ItemOf("Rifle")));
    // The carbine goes to Slot 3, the last free one. The rifle was refused because it is held
    // already.
    EXPECT_TRUE(inventory->AddItem(ItemOf("Carbine")));
    EXPECT_FALSE(inventory->HasSpace("Gun"));
    inventory->UseItem(ItemOf("Carbine"));
    Settle();
    Press(Key::Digit1);
    Settle();
    EXPECT_EQ(Shown(), Names{"Rifle"});
}

TEST_F(InventoryTest, APickedUpConsumableTakesEffectAndIsSpent) {
    WriteAsset("Medkit", R"({ "$type": "InventoryItem", "itemType": "Gear", "functions": [
        { "type": "ObjectHealth", "function": "ApplyHealth", "parameters": [{ "floatParameter": 25 }] }] })");
    Outfit();
    const auto medkit = Assets::Load<InventoryItem>("Medkit");
    ASSERT_TRUE(inventory->AddItem(medkit));
    // The medkit is of type Gear and lies in Slot 4, the free slot of that group. Using it heals
    // from 50 to 75 and leaves the rifle in the hands.
    Press(Key::Digit4);
    EXPECT_EQ(player->GetComponent<ObjectHealth>()->GetHealth(), 75.0f);
    EXPECT_FALSE(inventory->ContainsItem(medkit));
    EXPECT_EQ(Shown(), Names{"Rifle"});
}

TEST_F(InventoryTest, NextAndScrollStopAtAnEmptySlotAndPassOverIgnoredGroups) {
    Outfit(R"("startInputKey": "Slot 1", "scrollItems": true)");
    // Two frames are too few for a switch to finish, so the result is the key chosen last and not
    // the weapon shown.
    const auto scroll = [&](float notches) {
        InputFeed::Set(Mouse::Scroll, notches);
        Step(2);
        return inventory->GetLastUsedInputKey();
    };
    // Neither the grenade's slot nor a scroll of less than one notch moves the choice away from
    // Slot 1.
    PlayerBridge::LoadItem("Grenade Slot");
    EXPECT_EQ(scroll(0.4f), "Slot 1");
    // Next leads to Slot 2, and the scroll after it stays there because Slot 3 is empty. Once that
    // is filled, scrolling goes on to it and then round to Slot 1, without stopping at the gear.
    PlayerBridge::LoadNextItem();
    EXPECT_EQ(scroll(1.0f), "Slot 2");
    inventory->AddItem(ItemOf("Carbine"));
    EXPECT_EQ(scroll(1.0f), "Slot 3");
    EXPECT_EQ(scroll(1.0f), "Slot 1");
    EXPECT_EQ(scroll(-1.0f), "Slot 3");
    Settle();
    EXPECT_EQ(Shown(), Names{"Carbine"});
}

TEST_F(InventoryTest, TheFirstEquipSurvivesBeingReplacedOrCutShort) {
    // No start key is given, so the hands are empty and the first equip happens under the eyes of
    // the test.
    Outfit("");
    PlayerBridge::LoadItem("Slot 1");
    // Three frames are 0.05 s, far less than it takes to get a weapon out. The second choice
    // therefore replaces an equip that is not finished.
    Step(3);
    PlayerBridge::LoadItem("Slot 2");
    Step(3);
    EXPECT_EQ(Shown(), Names{"Pistol"});

    // Cuts the pistol's equip short as well. Afterwards the same slot must still lead to a
    // finished equip.
    player->SetActive(false);
    player->SetActive(true);
    ListenToAll();
    PlayerBridge::LoadItem("Slot 2");
    Settle();
    EXPECT_THAT(heard, testing::EndsWith("equipped "));
    EXPECT_TRUE(Fires());
    PlayerBridge::LoadItem("Slot 1");
    Settle();
    EXPECT_TRUE(Fires());
}

TEST_F(InventoryTest, AListenerMayEquipSomethingElseInTheMiddleOfASwitch) {
    Outfit();
    for (EventBase* event :
         std::initializer_list<EventBase*>{&inventory->OnHideCallback, &inventory->OnEquipStartedCallback}) {
        event->AddIgnoringArguments(player, [&] {
            // The listener takes itself off first. UseItem starts another switch that raises these
            // events again, and the listener would otherwise be called anew each time.
            event->RemoveAll(player);
            // The carbine was not added to a slot here, and UseItem is expected to bring it out
            // all the same.
            inventory->UseItem(ItemOf("Carbine"));
        });
        inventory->UseItem(ItemOf("Pistol"));
        Run(1.0f);
        EXPECT_EQ(Shown(), Names{"Carbine"});
        EXPECT_TRUE(Fires());
    }
}

TEST_F(InventoryTest, TheHandsFollowShotsZoomReloadsAndJumps) {
    Outfit();
    EXPECT_TRUE(InHand<Animator>()->GetBool("IsGrounded"));
    ASSERT_TRUE(Fires());
    EXPECT_TRUE(Plays("Fire"));
    camera->ZoomIn();
    ASSERT_TRUE(Fires());
    EXPECT_TRUE(Plays("Zoom Fire"));
    // The shots before have made room in the magazine. The reload is also expected to end the
    // zoom.
    Press(Key::R);
    EXPECT_TRUE(Plays("Reload"));
    EXPECT_FALSE(camera->IsZooming());
    // Held down rather than tapped, for the whole 0.3 s.
    InputFeed::Press(Key::Space);
    Run(0.3f);
    EXPECT_TRUE(InHand<Animator>()->GetBool("IsJumped"));
}

TEST(InventoryItemTest, CustomDataKeepsItsTypeAndSurvivesAFailedConversion) {
    using Type = InventoryItem::ValueType;
    InventoryItem item;
    InventoryItem::Datum value;
    ASSERT_TRUE(item.AddCustomData("Price", Type::Integer, 3.5f));
    EXPECT_FALSE(item.AddCustomData("Price", Type::Integer, 1));
    // Text without a number, a vector, and a number beyond the range of int. None of them may
    // disturb the stored 4, which is read back below.
    for (const InventoryItem::Datum& unfit : {InventoryItem::Datum("cheap"), {Vec3(1)}, {1e20f}}) {
        EXPECT_FALSE(item.TrySetCustomData("Price", unfit));
    }
    // A value is handed out only under the type with which it was added.
    EXPECT_FALSE(item.TryGetCustomData("Price", Type::Float, value));
    ASSERT_TRUE(item.TryGetCustomData("Price", Type::Integer, value));
    // The 3.5 is rounded to 4, while the text "2.5" further down gives 2. Both fit rounding halves
    // to the even neighbour, and neither plain truncation nor rounding up would give the pair.
    EXPECT_EQ(std::get<int>(value), 4);

    ASSERT_TRUE(item.TrySetCustomData("Price", "2.5"));
    item.TryGetCustomData("Price", Type::Integer, value);
    EXPECT_EQ(std::get<int>(value), 2);
    item.AddCustomData("Grip", Type::Vector3, Vec3(1, 2, 3));
    item.TryGetCustomData("Grip", Type::Vector3, value);
    EXPECT_EQ(std::get<Vec3>(value), Vec3(1, 2, 3));
}

} // namespace
