/*
 * Tests cameras, screen settings, materials and effect volumes in a world that has no window.
 * Objects come from inline JSON or written assets, and the results are read as plain values
 * instead of pixels. The expected numbers follow from the field of view, the screen size and the
 * blending weights set in each test.
 */
#include "engine/rendering/Camera.h"

#include "engine/rendering/Graphics.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/PostProcessing.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using WithoutWindow = WorldTest;

TEST_F(WithoutWindow, CameraProjectsAndCastsRays) {
    const Ref<Camera> camera = Spawn(R"({ "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 5,
        "components": { "Camera": { "fieldOfView": 90, "nearClip": 0.5 } } })")
                                   ->GetComponent<Camera>();
    // The picture is half as wide as it is high. With a 90 degree view, at depth 10 it reaches 10
    // units up and 5 to the side.
    Screen::SetSize(400, 800);

    // The ray starts on the near plane, 0.5 ahead of x = 1; the object's scale of 5 must not
    // stretch that distance.
    EXPECT_THAT(camera->ViewportRay({0.5f, 0.5f}).origin, IsNear(Vec3(1.5f, 2, 3), 1e-4f));
    EXPECT_THAT(camera->ViewportRay({0.5f, 1.0f}).direction, IsNear(Normalized(Vec3(1, 1, 0)), 1e-4f));
    // Facing +x, the right-hand side is -z.
    EXPECT_THAT(camera->WorldToScreen({11, 7, -2}), IsNear(Vec3(400, 600, 10), 1e-2f));
    // The point lies 10 ahead, 5 up and 5 right of the camera: x is the right edge, 400, y is 400
    // + 400 * 5 / 10 = 600, and z is the depth.
    EXPECT_THAT(camera->ScreenToWorld({400, 600, 10}), IsNear(Vec3(11, 7, -2), 1e-3f));
    EXPECT_LT(camera->WorldToScreen({-5, 2, 3}).z, 0.0f);
    // The camera's own position has depth zero, which a plain perspective division would turn into
    // infinity or NaN.
    EXPECT_TRUE(IsFinite(camera->WorldToScreen({1, 2, 3})));
}

TEST_F(WithoutWindow, MainCameraIsTheFirstEnabledOneWithTheTag) {
    LoadScene(R"([{ "name": "Scope", "components": { "Camera": {} } },
                  { "name": "Head", "tag": "MainCamera", "components": { "Camera": {} } },
                  { "name": "Death", "tag": "MainCamera", "components": { "Camera": {} } }])");
    EXPECT_EQ(Camera::Main(), Get<Camera>("Head"));
    Find("Head")->SetActive(false);
    EXPECT_EQ(Camera::Main(), Get<Camera>("Death"));
    Destroy(Find("Death"));
    Step();
    EXPECT_FALSE(Camera::Main());
    EXPECT_EQ(Graphics::Stats().drawCalls, 0);
    EXPECT_THROW(Graphics::Capture(), std::logic_error);
}

TEST_F(WithoutWindow, ScreenKeepsItsSettingsForOneRunAndRefusesNonsense) {
    Screen::SetResolution({1280, 720, 120});
    Screen::SetResolution({1600, 900});
    Screen::SetResolution({0, 0});
    Screen::SetSize(-1, 5);
    // The second call names no refresh rate, so 120 stays; the zero and negative sizes change
    // nothing.
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1600, 900, 120}));
    EXPECT_EQ(Screen::Width(), 1600);

    Screen::SetMode(ScreenMode::ExclusiveFullScreen);
    // Asking for full screen when it is already on must not replace the exclusive mode with
    // another one.
    Screen::SetFullScreen(true);
    EXPECT_EQ(Screen::Mode(), ScreenMode::ExclusiveFullScreen);

    Restart();
    EXPECT_EQ(Screen::Pixels(), Screen::DefaultSize);
    EXPECT_FALSE(Screen::IsFullScreen());
}

TEST_F(WithoutWindow, OwnMaterialLeavesTheSharedOneAlone) {
    WriteAsset("Paint", R"({ "$type": "Material", "color": "#ff0000", "floats": { "_Wear": 0.25 } })");
    const auto renderer =
        Spawn(R"({ "components": { "MeshRenderer": { "material": "Paint" } } })")->GetComponent<Renderer>();

    renderer->OwnMaterial().SetColor("_BaseColor", Color::Blue);
    EXPECT_EQ(renderer->DrawnMaterial().color, Color::Blue);
    // The renderer's own material starts as a copy of the shared one, so values that were not
    // changed carry over.
    EXPECT_EQ(renderer->DrawnMaterial().GetFloat("_Wear"), 0.25f);
    EXPECT_FALSE(renderer->DrawnMaterial().HasProperty("_Rust"));
    EXPECT_EQ(renderer->SharedMaterial()->color, Color::Red);
}

TEST_F(WithoutWindow, VolumesBlendByPriorityAndWeight) {
    LoadScene(R"([
        { "name": "Hurt", "components": { "PostProcessVolume": { "priority": 1, "weight": 0.5, "profile": {
            "chromaticAberration": { "intensity": 1 }, "motionBlur": { "active": false } } } } },
        { "name": "Base", "components": { "PostProcessVolume": { "profile": {
            "chromaticAberration": { "intensity": 0.2 }, "ambientOcclusion": { "intensity": 0.4 } } } } }])");
    const PostEffects effects = PostEffects::InForce();
    // Base gives 0.2, then Hurt with its higher priority moves it halfway to 1: 0.2 + 0.5 * 0.8 =
    // 0.6. Hurt comes first in the scene, so list order cannot give this result.
    EXPECT_FLOAT_EQ(effects.aberration, 0.6f);
    EXPECT_FLOAT_EQ(effects.occlusion, 0.4f);
    EXPECT_EQ(effects.motionBlur, 0.0f);
}

} // namespace
} // namespace engine
