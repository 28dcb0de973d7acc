/*
 * Checks that the third-person body follows the player: it shows the equipped weapon, keeps the
 * hands on its grips, aims with the view and feeds movement to the animator. The constructor
 * prepares the shipped assets, and Embody then replaces the plain player with one that wears the
 * body and renews `inventory` and `animator`. Tests act through input, the inventory or the
 * controller, let time pass, and compare transforms, hand weights or animator values.
 */
#include "characters/controllers/PlayerController.h"
#include "characters/rig/WeaponIK.h"
#include "weapons/inventory/ArmouryTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules;

namespace {

/// The armed player with the shipped third-person body, which holds the rifle in both hands and the pistol in one.
class PlayerBodyTest : public ArmouryTest {
protected:
    PlayerBodyTest() {
        for (const auto& file : std::filesystem::recursive_directory_iterator(Root() / "Range/Soldier")) {
            if (file.is_regular_file()) {
                // An asset name is its path below the root without the extension, so the loop
                // turns file paths into names.
                UseShippedAsset(file.path().lexically_relative(Root()).replace_extension().string());
            }
        }
        UseShippedAsset("Range/PlayerBody");
        // Written after the loop because this name falls inside the folder just walked. This
        // version declares the three parameters but uses none of them.
        WriteAsset("Range/Soldier/Bone", R"({ "$params": { "mesh": null, "color": null, "side": null } })");
        WriteAsset("Models/Guns/Carbine", R"({ "$type": "Mesh", "parts": [{ "box": 0.1 }] })");
        Outfit();
    }

    static std::filesystem::path Root() { return WorldOptions::ShippedAssetRoots().front(); }

    void Embody(std::string_view components = "") {
        // The step lets the old player go before its successor appears. References taken from the
        // old one are stale afterwards, so a test that calls this twice has to fetch its
        // components again, and `camera` is not renewed here.
        Destroy(player);
        Step();
        player = Spawn(fmt::format(R"({{ "$extends": "Soldier",
            "components": {{ "WeaponInventorySystem": {{ "startInputKey": "Slot 1" }} }},
            "children": [{{ "name": "Figure", "$extends": "Range/PlayerBody", "components": {{ {} }},
                "$with": {{ "items": ["Items/Rifle", "Items/Pistol"], "weapons": [
                    {{ "weapon": "@Mount/Gun", "rightHand": "@Right Grip", "leftHand": "@Left Grip" }},
                    {{ "weapon": "@Sidearm", "rightHand": "@Right Grip" }} ] }},
                "$overrides": {{ "Holder/Mount": {{ "children": [{{ "name": "Sidearm" }}] }} }} }}] }})",
                                   components));
        inventory = player->GetComponent<Inventory>();
        animator = Get<Animator>("Figure");
        Settle();
    }
    // Reads the object's own active flag, so a hidden parent would not count. The name has to
    // exist, since the result of Find is used directly.
    bool Shows(std::string_view weapon) const { return Find(weapon)->IsActiveSelf(); }
    float Gap(std::string_view a, std::string_view b) const {
        return Distance(Find(a)->GetTransform().Position(), Find(b)->GetTransform().Position());
    }

    Ref<Animator> animator;
};

TEST_F(PlayerBodyTest, HoldsWhatIsEquippedAlongTheAim) {
    Embody();
    EXPECT_TRUE(Shows("Mount/Gun"));
    EXPECT_FALSE(Shows("Sidearm"));
    EXPECT_TRUE(animator->GetBool("IsEquipped"));
    // The two gaps are added, so each hand is within 0.01 of its grip.
    EXPECT_LT(Gap("RightHand", "Right Grip") + Gap("LeftHand", "Left Grip"), 0.01f);
    EXPECT_LT(Gap("Holder", "RightUpperArm"), 0.001f);
    camera = player->GetComponent<CameraSystems::PlayerCamera>();
    // With the camera off, the hinge keeps the angle set by hand and the gun must follow that.
    camera->SetEnabled(false);
    Find("Hinge")->GetTransform().SetLocalEulerAngles({-20, 0, 0});
    Step();
    EXPECT_THAT(Find("Mount/Gun")->GetTransform().Forward(), IsNear(Find("Hinge")->GetTransform().Forward(), 0.001f));

    Press(Key::Digit2);
    Run(1.0f);
    EXPECT_FALSE(Shows("Mount/Gun"));
    EXPECT_TRUE(Shows("Sidearm"));
    EXPECT_LT(Gap("RightHand", "Right Grip"), 0.01f);
    // The left hand must have let go: the grip still exists, but the pistol does not use it.
    EXPECT_GT(Gap("LeftHand", "Left Grip"), 0.05f);

    inventory->HideItem(true);
    Settle();
    EXPECT_FALSE(Shows("Sidearm"));
    EXPECT_FALSE(animator->GetBool("IsEquipped"));
    inventory->HideItem(false);
    Settle();
    EXPECT_TRUE(Shows("Sidearm"));
    inventory->TossItemForce();
    // No time passes after the toss, so the weapon has to vanish within the call.
    EXPECT_FALSE(Shows("Sidearm"));
}

TEST_F(PlayerBodyTest, TheHandsCloseInLateOverTheSelectStateOrAtOnceWithoutOne) {
    Embody(R"("RemoteBodyWeapon": { "selectTime": 3.5 })");
    const auto grip = Get<WeaponIK>("Figure");
    // Raising the callback directly restarts the grip without changing the equipped item.
    inventory->OnEquipStartedCallback.Raise(ItemOf("Pistol"));
    EXPECT_EQ(grip->GetHandWeights(), 0.0f);
    Step(12);
    // The grip closes slowly at first: 12 steps bring the weight to about 0.088, far below an even
    // 12/25 = 0.48, yet it is full after 25.
    EXPECT_NEAR(grip->GetHandWeights(), 0.088f, 0.003f);
    Step(13);
    EXPECT_EQ(grip->GetHandWeights(), 1.0f);

    // This controller has no select state to time the hands by. Time is stopped as well, so
    // reaching full weight within two steps cannot depend on scaled time.
    Embody(R"("Animator": { "controller": { "ik": true, "states": { "Idle": {} } } })");
    Time::SetScale(0);
    Step();
    inventory->OnEquipStartedCallback.Raise(ItemOf("Pistol"));
    Step(2);
    EXPECT_EQ(Get<WeaponIK>("Figure")->GetHandWeights(), 1.0f);
}

TEST_F(PlayerBodyTest, MovesAsThePlayerDoesInThePlayersOwnAxes) {
    // The box is 1 thick and centred at -0.5, so its top lies at height 0.
    Spawn(
        R"({ "layer": "Ground", "position": [0, -0.5, 0], "components": { "BoxCollider": { "size": [99, 1, 99] } } })");
    Embody();
    player->GetComponent<CameraSystems::PlayerCamera>()->SetEnabled(false);
    // The turn separates the player's axes from the world's. Walking to the player's right should
    // put the whole speed into Direction; measured along the world's x axis it would be cos 60 =
    // 0.5 of that.
    player->GetTransform().SetEulerAngles({0, 60, 0});
    const auto controller = player->GetComponent<ControllerSystems::PlayerController>();
    InputFeed::Press(Key::D);
    Run(1.0f);
    const float speed = Length(Flattened(controller->GetVelocity()));
    EXPECT_GT(speed, 1.0f);
    EXPECT_NEAR(animator->GetFloat("Direction"), speed, 0.05f);
    EXPECT_NEAR(animator->GetFloat("Speed"), 0.0f, 0.05f);
    InputFeed::Release(Key::D);
    Run(1.0f);
    EXPECT_EQ(animator->GetFloat("Direction"), 0.0f);

    controller->Jump(6);
    Run(0.2f);
    EXPECT_TRUE(animator->CurrentState().Is("Airborne"));
    Run(1.0f);
    controller->Crouch(true);
    Run(0.5f);
    EXPECT_TRUE(animator->CurrentState().Is("Crouch"));
}

} // namespace
