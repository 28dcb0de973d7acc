/*
 * Tests the in-game display: readers of weapon and health, prompts, hold indicators, effects
 * driven by events, and both kinds of crosshair. Objects are spawned from templates or inline
 * data, then changed through the gun, the health or a lever, and the interface parts are read back
 * after some frames. The frame time is fixed at 0.02 seconds, and expected values of fills and
 * spreads are worked out from it.
 */
#include "characters/health/CharacterHealth.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/ui/Canvas.h"
#include "interface/crosshairs/ElementCrosshair.h"
#include "interface/crosshairs/PaintedCrosshair.h"
#include "interface/hud/LongPressImageFill.h"
#include "support/WorldTest.h"
#include "weapons/reloading/AmmoSystem.h"
#include "weapons/shooting/WeaponRayShootingSystem.h"

using namespace engine;
using namespace TarnwickFPSRuntime;
namespace Elements = UIModules::UIElements::Crosshair;
namespace Painted = UIModules::IMGUI::Crosshair;

namespace {

// A lever whose message code the test chooses and which accepts any activation.
class HudLever final : public SystemModules::InteractiveObject {
public:
    int code = 1;

private:
    void CalculateMessageCode(Activator, int& messageCode) override { messageCode = code; }
    bool Execute(Activator) override { return true; }
};

/// Uses the Range's own templates.
class HudTest : public WorldTest {
protected:
    HudTest() : WorldTest(Shipped::Everything) {
        // The type has to be registered before a test spawns data that names HudLever.
        RegisterTypes<HudLever>();
        frameTime = 0.02f;
        // Fixes the screen centre at (960, 540), which the painted crosshair test subtracts from
        // its vertices.
        Screen::SetSize(1920, 1080);
    }

    /// A player who stands on a floor, with a HUD and a gun that carries `part`.
    void Arm(std::string_view part) {
        // `part` is JSON text that takes the place of "$part", so the tested piece becomes a child
        // of the gun and finds the gun's components above it.
        WriteAsset("Armed", R"({ "$extends": "Characters/Player", "$params": { "part": null },
            "components": { "CharacterHealth": {} }, "children": [{ "$extends": "Range/UI/Hud" },
            { "name": "Gun", "children": ["$part"], "components": {
                "EquippableObjectIdentifier": { "item": { "itemName": "Rifle" } },
                "WeaponStandardReloadSystem": { "maxAmmoCount": 30, "clipCount": 90 },
                "WeaponRayShootingSystem": { "shootPoint": "@.", "recoilConfig": "Guns/Shared/Recoil" } } }] })");
        // The box is 1 high around y = -0.5, so its top, the floor, is at y = 0.
        Spawn(R"({ "position": [0, -0.5, 0], "components": { "BoxCollider": { "size": [9, 1, 9] } } })");
        Spawn(fmt::format(R"({{ "$extends": "Armed", "$with": {{ "part": {} }} }})", part));
        gun = Get<WeaponModules::WeaponRayShootingSystem>("Gun");
        Run(2.0f);
    }

    // `child` is JSON text placed under the lever, so that references such as "@^" and
    // "@..:HudLever" can lead to the lever.
    Ref<HudLever> SpawnLever(std::string_view child) {
        WriteAsset("Lever", R"({ "components": { "HudLever": { "inputPath": "Hold Interact" } } })");
        return Spawn(fmt::format(R"({{ "$extends": "Lever", "children": [{}] }})", child))->GetComponent<HudLever>();
    }

    std::string TextOf(std::string_view name) const { return Get<Text>(name)->GetText(); }
    bool IsOn(std::string_view name) const { return Find(name)->IsActiveSelf(); }

    Ref<WeaponModules::WeaponRayShootingSystem> gun;
};

TEST_F(HudTest, ReadersFollowTheWeaponAndTheHealth) {
    Arm(R"({ "$extends": "Range/UI/WeaponHud" })");
    // The four texts are joined: name Rifle, 30 bullets, 90 in reserve, mode Free.
    EXPECT_EQ(TextOf("Card/Name") + TextOf("Bullets") + TextOf("Reserve") + TextOf("Mode/Label"), "Rifle3090Free");
    EXPECT_EQ(Get<Image>("Wounds")->GetColor().a, 0.0f);
    EXPECT_EQ(PostEffects::InForce().aberration, 0.0f);

    const auto ammo = gun->GetComponent<WeaponModules::AmmoSystem>();
    ammo->SetAmmoCount(6);
    gun->SwitchFireMode(WeaponModules::FireMode::Single);
    gun->GetComponentInParent<SystemModules::CharacterHealth>()->TakeDamage(65.0f, {});
    Step();
    // 65 damage leaves 35 points. The sliders show shares: 6 of 30 bullets is 0.2, and 35 of 100
    // health is 0.35.
    EXPECT_EQ(TextOf("Bullets") + TextOf("Mode/Label") + TextOf("Points"), "6Single35");
    EXPECT_FLOAT_EQ(Get<Slider>("Magazine")->Value(), 0.2f);
    EXPECT_FLOAT_EQ(Get<Slider>("Health Bar")->Value(), 0.35f);
    EXPECT_FLOAT_EQ(Get<Image>("Wounds")->GetColor().a, 0.3f);
    EXPECT_GT(PostEffects::InForce().aberration, 0.0f);

    // A magazine of size 0 would make the share a division by zero; the slider must read exactly
    // 0, which a NaN would fail.
    ammo->SetMaxAmmoCount(0);
    Step(2);
    EXPECT_EQ(Get<Slider>("Magazine")->Value(), 0.0f);
    EXPECT_EQ(Get<Text>("Bullets")->GetColor(), Color::FromHex("#ff5a4e"));
}

TEST_F(HudTest, OddNumbersStaySane) {
    const auto share = Spawn(R"({ "name": "Share", "components": { "ObjectHealth": { "health": 50, "maxHealth": 200 },
        "HealthPointsReceiver": { "reference": "@.", "display": "Present" } } })");
    Spawn(R"({ "name": "Word", "components": { "Text": { "text": "full", "color": "#00ff00" }, "BlendColor": {} } })");
    Step();
    // The display is a percentage: 50 of 200 is 25.
    EXPECT_EQ(TextOf("Share"), "25");
    // The BlendColor has nothing to follow here and must leave the text its own green.
    EXPECT_EQ(Get<Text>("Word")->GetColor(), Color::Green);

    // A maximum of 0 is the same division by zero, this time in the percentage.
    share->GetComponent<SystemModules::ObjectHealth>()->SetMaxHealth(0.0f);
    share->GetComponent<SystemModules::ObjectHealth>()->TakeDamage(1.0f, {});
    Step();
    EXPECT_EQ(TextOf("Share"), "0");
}

TEST_F(HudTest, ThePromptFollowsTheMessageCode) {
    const auto lever = SpawnLever(R"({ "$extends": "Range/UI/Prompt" })");
    lever->Activate(lever->GetTransform());
    EXPECT_TRUE(IsOn("Use") && !IsOn("Swap"));
    // The code changes while the lever stays active, so the prompt has to pick it up without a new
    // activation.
    lever->code = 2;
    Run(0.2f);
    EXPECT_TRUE(!IsOn("Use") && IsOn("Swap"));
    // No frame passes after this call, so both prompts must go out at once.
    lever->Diactivate();
    EXPECT_FALSE(IsOn("Use") || IsOn("Swap"));
}

TEST_F(HudTest, AHoldFillsDrainsResumesAndStaysEmptyOnceLookedAwayFrom) {
    const auto lever =
        SpawnLever(R"({ "name": "Hold", "components": { "LongPressImageFill": { "interactiveObject": "@^" } } })");
    lever->Activate(lever->GetTransform());
    // Holds the key (1) or lets it go (0) for the given time and returns the fill reached.
    const auto after = [&](float key, float seconds) {
        InputFeed::Set(Key::E, key);
        Run(seconds);
        return Get<Image>("Hold")->FillAmount();
    };
    // 0.75 in 0.6 seconds is a rate of 1.25 per second. The drain runs at the same rate, 0.2 *
    // 1.25 = 0.25 down to 0.5, and the next hold goes on from there. The tolerance allows a little
    // over two frames of 0.025.
    EXPECT_NEAR(after(1, 0.6f), 0.75f, 0.06f);
    EXPECT_NEAR(after(0, 0.2f), 0.5f, 0.06f);
    EXPECT_NEAR(after(1, 0.2f), 0.75f, 0.06f);
    lever->Diactivate();
    // The key is still down, but the lever is no longer active, so the fill must stay empty.
    EXPECT_EQ(after(1, 0.1f), 0.0f);
}

TEST_F(HudTest, EffectsFollowEventsAndTargets) {
    const auto lever = SpawnLever(R"({ "name": "Tag", "components": { "UiRect": { "size": 0 },
        "UIBillboardEffect": { "targetTag": "Eye" },
        "RectTransformResizer": { "size": 50, "showCallback":
            { "target": "@..:HudLever", "eventName": "OnBecomeActiveCallback", "arg1": -1, "arg2": 1 } },
        "RectTransformPlacer": { "side": "Left" },
        "UIElementVisibility": { "enableCallback": { "target": "@..:HudLever", "eventName": "OnCalculateMessageCodeCallback" },
            "disableCallback": { "target": "@..:HudLever", "eventName": "OnBecomeInactiveCallback" } } } })");
    const auto tag = Get<UiRect>("Tag");
    lever->Activate(lever->GetTransform());
    // Read without a frame in between: the size changes within the activation itself, through the
    // callback that the data binds by name.
    EXPECT_EQ(tag->Size(), Vec2(50));
    Step(3);
    lever->Diactivate();
    EXPECT_FALSE(IsOn("Tag"));

    // The target appears only now, after the tag has already been active without one. Turned by 90
    // degrees, its forward axis is the right axis, which the tag must take over.
    Spawn(R"({ "tag": "Eye", "rotation": [0, 90, 0] })");
    lever->Activate(lever->GetTransform());
    Run(2.0f);
    EXPECT_THAT(tag->GetTransform().Forward(), IsNear(Axis::Right, 0.01f));
    EXPECT_THAT(tag->AnchoredPosition(), IsNear(Vec2(50.1f, 0), 0.01f));
}

TEST_F(HudTest, ACanvasGetsItsCameraAlsoAfterBeingSwitchedOffWhileItLooked) {
    const auto canvas =
        Spawn(R"({ "components": { "Canvas": {}, "CanvasCameraInitializer": { "cameraTag": "Eye" } } })");
    Step();
    // Switched off while it is still looking for a camera; the search has to start again once it
    // is switched back on.
    canvas->SetActive(false);
    Step();
    canvas->SetActive(true);
    const auto eye = Spawn(R"({ "tag": "Eye", "components": { "Camera": {} } })");
    Run(0.6f);
    EXPECT_EQ(canvas->GetComponent<Canvas>()->GetCamera(), eye->GetComponent<Camera>());
}

TEST_F(HudTest, TheElementCrosshairOpensWithShotsAndAKillReplacesTheHitMarker) {
    Arm(R"({ "$extends": "Range/UI/Crosshairs/Cross" })");
    EXPECT_THAT(Get<UiRect>("Arms/Left")->AnchoredPosition(), IsNear(Vec2(-26, 0), 0.1f));
    EXPECT_FALSE(IsOn("Hit/Up") || IsOn("Kill/Up"));

    // The events are raised by hand, so the crosshair is tested without a shot or a target.
    gun->OnShootCallback.Raise();
    gun->OnDamageCallback.Raise(nullptr);
    Step();
    // The shot opens the spread to 46, and one frame brings it back towards 14 by 9 * 0.02 = 0.18
    // of the way: 46 - 32 * 0.18 = 40.24.
    EXPECT_NEAR(Get<Elements::Crosshair>("Cross")->GetSpread(), Lerp(46.0f, 14.0f, 9 * 0.02f), 0.01f);
    EXPECT_TRUE(IsOn("Hit/Up"));
    gun->OnKillCallback.Raise(nullptr);
    Step();
    EXPECT_TRUE(!IsOn("Hit/Up") && IsOn("Kill/Up"));

    // The player stands still, so hiding the crosshair in the idle state must take the arms away
    // as well.
    Get<Elements::Crosshair>("Cross")->GetCrosshairPreset()->SetHideState(
        UIModules::CrosshairState::ControllerState::Idle);
    Run(1.0f);
    EXPECT_FALSE(IsOn("Kill/Up") || IsOn("Arms/Up"));
}

TEST_F(HudTest, ThePaintedCrosshairOutlinesItsArmsAndTurnsItsMarkersAlong) {
    const auto crosshair = Spawn(R"({ "components": { "IMGUI.Crosshair.Crosshair": {
        "crosshairPreset": { "$type": "IMGUI.Crosshair.GunCrosshairPreset", "angle": 90, "centerPoint": { "visible": false } },
        "hitPreset": { "$type": "IMGUI.Crosshair.GunCrosshairPreset", "angle": 90 },
        "hitSpread": { "value": 20, "speed": 10 }, "hitHideValue": 5 } } })")
                               ->GetComponent<Painted::Crosshair>();
    const DrawList2D& list = Service<Painted::CrosshairPainter>().GetList();
    // The middle of a quad is the average of two opposite corners, given relative to the screen
    // centre.
    const auto middleOf = [&](int quad) {
        return (list.Vertices()[quad * 4].position + list.Vertices()[quad * 4 + 2].position) * 0.5f - Vec2(960, 540);
    };
    crosshair->SetSpread(30.0f);
    crosshair->ShowHitEffect();
    Step();
    // Four arms with an outline and a fill each are 8 quads. The hit marker has the same 8 and 2
    // more, as its centre point was not switched off. A quad has 4 vertices.
    ASSERT_EQ(list.Vertices().size(), (8u + 10u) * 4u);
    EXPECT_EQ(list.Vertices()[0].color, Color::Black);
    // Quad 0 is the black outline, drawn first, and quad 1 the fill over it. The middle lies at
    // (30 + 15) / 2 = 22.5.
    EXPECT_THAT(middleOf(1), IsNear(Vec2(22.5f, 0), 0.01f));
    // Quad 9 is the first fill of the hit marker. Its spread has shrunk to 20 * 0.896 = 17.92
    // after one frame, so the distance is (17.92 + 15) / 2 = 16.46. Both presets say 90 degrees,
    // yet this arm lies a quarter turn further on, because the crosshair's angle is added to the
    // marker's own.
    EXPECT_THAT(middleOf(9), IsNear(Vec2(0, -(20 * 0.896f + 15) / 2), 0.01f));
    Run(0.5f);
    // The marker has gone and leaves the crosshair's 8 quads.
    EXPECT_EQ(list.Vertices().size(), 8u * 4u);
}

} // namespace
