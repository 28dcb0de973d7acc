/*
 * Checks what a zoom and a turning view do to the things under the camera: breathing, sway,
 * perspective shift, zoom presets, scopes and reticles. Each test holds an object written in JSON,
 * drives the camera or feeds input, runs frames, then measures. Weapon positions are taken in the
 * eye's own space, so the turning of the view itself cancels out and only the effect is left.
 */
#include "core/contracts/IFade.h"
#include "engine/input/InputFeed.h"
#include "engine/rendering/MeshRenderer.h"
#include "weapons/motion/WeaponEffectSystem.h"
#include "weapons/shooting/GunTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::WeaponModules;

namespace {

using WeaponMotionTest = GunTest;
using SightTest = GunTest;

// Remembers the last fade asked for, so a test can see which way a sight drove its transition. It
// has to be registered before any JSON names it.
struct ReticleFade final : Component, TarnwickFPSRuntime::CoreModules::IFade {
    void FadeIn() override { shown = true; }
    void FadeOut() override { shown = false; }
    // Finishes at once, so whoever waits for the fade is not held up.
    Routine WaitForFadeIn() override { co_return; }

    bool shown = false;
};

TEST_F(WeaponMotionTest, BreathingSwaysAZoomedViewAndIsStrongerAfterAHold) {
    Hold(R"({ "components": { "WeaponEffectSystem": { "effects": [{ "$type": "BreathingEffect", "xAmplitude": 1,
        "yAmplitude": 0, "inputPath": "Player/Reload", "holdTime": 2, "amplitudeAmplifier": 4 }] } } })");
    // Runs the frames itself and returns the largest tilt either way, so each call also moves the
    // test on by that many seconds.
    const auto peak = [&](float seconds) {
        float most = 0.0f;
        for (float time = 0.0f; time < seconds; time += frameTime) {
            Step();
            most = std::max(most, std::abs(DeltaAngle(0.0f, Eye().EulerAngles().x)));
        }
        return most;
    };
    EXPECT_LT(peak(1.0f), 0.001f);
    camera->ZoomIn();
    EXPECT_NEAR(peak(4.0f), 0.9f, 0.1f);

    InputFeed::Press(Key::R);
    // One second passes unmeasured while the sway dies down. The next 0.9 s end at 1.9 s, still
    // inside the hold time of 2 s; the 1.2 s after that cross it and catch the stronger sway, with
    // R still pressed.
    Run(1.0f);
    EXPECT_LT(peak(0.9f), 0.01f);
    EXPECT_GT(peak(1.2f), 2.0f) << "the breath runs out by itself";
    Run(4.0f);
    EXPECT_NEAR(peak(2.0f), 0.9f, 0.1f);
}

TEST_F(WeaponMotionTest, SwayFollowsTheLookUnlessTheBridgeFreezesIt) {
    // Two separate effect systems have to pass the same checks, so each gets its turn in the hand.
    const char* const systems[] = {
        R"("WeaponEffectSystem": { "effects": [{ "$type": "SwayEffect", "positionAmountX": 0.01 }] })",
        R"("WeaponEffectsSystem": { "effects": [{ "$type": "WeaponSwayEffect", "hinge": "@." }] })"};
    InputFeed::Set(Gamepad::RightStickX, 1.0f);
    for (const char* system : systems) {
        Hold(fmt::format(R"({{ "components": {{ {} }}, "children": [{{ "name": "Model" }}] }})", system));
        const auto offset = [&] { return Eye().InverseTransformPoint(Find("Model")->GetTransform().Position()); };
        PlayerBridge::FreezeCameraRot = false;
        Run(1.0f);
        // Looking right leaves the weapon behind on the left, hence the negative x.
        EXPECT_LT(offset().x, -0.05f) << system;
        // The stick stays pushed over, so the weapon can only return to the centre because of the
        // freeze.
        PlayerBridge::FreezeCameraRot = true;
        Run(3.0f);
        EXPECT_THAT(offset(), IsNear(Vec3(), 0.001f)) << system;
    }
}

TEST_F(WeaponMotionTest, ThePitchShiftsTheWeaponAndAZoomPutsItInItsPreset) {
    Hold(R"({ "components": {
        "WeaponEffectSystem": { "effects": [{ "$type": "RealisticPerspectiveEffect" }] },
        "OverrideWeaponTransformation": { "hinge": "@Model",
            "presets": { "keys": [["Idle", "Zooming"]], "values": [{ "position": [-0.2, 0, 0] }] } } },
        "children": [{ "name": "Model" }] })");
    const auto offset = [&] { return Eye().InverseTransformPoint(Find("Model")->GetTransform().Position()); };
    PlayerBridge::FreezeCameraRot = false;
    InputFeed::Set(Gamepad::RightStickY, 1.0f);
    Run(0.2f);
    InputFeed::Set(Gamepad::RightStickY, 0.0f);
    Run(2.0f);
    const float pitch = DeltaAngle(0.0f, Eye().EulerAngles().x);
    ASSERT_GT(std::abs(pitch), 10.0f);
    // The weapon moves 0.0025 m for each degree: a pitch of -20 puts it at y = -0.05. The 10
    // degrees required above make a shift of at least 0.025, far beyond the tolerance.
    EXPECT_THAT(offset(), IsNear(Vec3(0, pitch * 0.0025f, 0), 0.001f));

    camera->ZoomIn();
    Run(1.0f);
    // y is back at zero although the view is still tilted, so in a zoom the preset takes the place
    // of the shift.
    EXPECT_THAT(offset(), IsNear(Vec3(-0.2f, 0, 0), 0.001f));

    const auto effects = held->GetComponent<EffectSystem::WeaponEffectSystem>();
    // One effect is held, so -1 and 1 are out of range, the first 0 removes it and the second
    // meets an empty list. The calls that match nothing have to pass without effect.
    for (const int index : {-1, 1, 0, 0}) {
        effects->RemoveEffect(index);
    }
    camera->ZoomOut();
    Run(1.0f);
    EXPECT_THAT(offset(), IsNear(Vec3(), 0.001f));
}

TEST_F(SightTest, AScopeShowsWhileZoomingAndSurvivesAnInterruptedFade) {
    // Zoomed before the scope exists, so the scope has to pick up the current state instead of
    // waiting for a change.
    camera->ZoomIn();
    Hold(R"({ "components": { "ScopeUtility": { "sightCamera": "@Lens", "renderTextureObj": "@Picture",
            "sightTextureObj": "@Reticle", "durationUp": 0.2, "durationDown": 0.5 } },
        "children": [{ "name": "Lens", "active": false, "components": { "Camera": {} } }, { "name": "Reticle", "active": false },
            { "name": "Picture", "active": false, "components": { "MeshRenderer": { "material": { "color": "#000000" } } } }] })");
    const auto shown = [] { return CountActive("Lens") + CountActive("Reticle") + CountActive("Picture"); };
    const auto material = Get<MeshRenderer>("Picture")->SharedMaterial();
    EXPECT_EQ(shown(), 3);
    Run(0.3f);
    camera->ZoomOut();
    Run(0.2f);
    EXPECT_LT(material->color.r, 0.5f);
    // Comes 0.2 s into a fade-out of 0.5 s. Were the old fade to run on, it would darken the
    // picture again and hide the three objects.
    camera->ZoomIn();
    Run(1.0f);
    EXPECT_EQ(shown(), 3);
    EXPECT_FLOAT_EQ(material->color.r, 1.0f);
    camera->ZoomOut();
    Run(0.6f);
    EXPECT_EQ(shown(), 0);
}

TEST_F(SightTest, ReticlesAndPlugsFollowTheZoom) {
    RegisterTypes<ReticleFade>();
    // The same glass serves as sight and as plug, so one renderer shows both: the dot appears
    // while the plug's colour vanishes. The empty second sight has no renderer and must not
    // disturb the first.
    Hold(R"({ "components": { "ReticleFade": {}, "HolographicSight": { "transition": "@." },
            "SniperSight": { "sightComponents": [{ "renderer": "@Glass", "colorProperty": "_Dot" }, {}],
                             "plugComponents": [{ "renderer": "@Glass" }] } },
        "children": [{ "name": "Glass", "components": { "MeshRenderer": { "material": { "colors": { "_Dot": "#ff000000" } } } } }] })");
    const auto glass = Get<MeshRenderer>("Glass");
    const auto reticle = held->GetComponent<ReticleFade>();
    for (const bool zoomed : {true, false, true}) {
        zoomed ? camera->ZoomIn() : camera->ZoomOut();
        Run(0.5f);
        EXPECT_EQ(reticle->shown, zoomed);
        EXPECT_EQ(glass->DrawnMaterial().GetColor("_Dot"), Color::Red.WithAlpha(zoomed ? 1 : 0));
        EXPECT_EQ(glass->DrawnMaterial().color.a, zoomed ? 0 : 1);
    }
    // The shared material keeps its alpha, so the fading touches only what this renderer draws.
    EXPECT_EQ(glass->SharedMaterial()->color.a, 1.0f);
    // The loop ends zoomed in, so it is the disabling that takes the reticle away, and without a
    // frame in between.
    held->SetActive(false);
    EXPECT_FALSE(reticle->shown);
}

} // namespace
