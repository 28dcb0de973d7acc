/*
 * Draws small scenes and checks the resulting pixels and the drawing statistics. The fixture puts
 * a camera at the origin and offers helpers that add boxes, lights and ground; a test changes the
 * scene, calls Draw, and then reads colours at points of the world or of the screen. Those reads
 * refer to the frame drawn last, so each change needs a new Draw before it can be seen. Expected
 * colours are worked out from the scene's geometry and blending. Draw call and triangle counts
 * show what was batched or culled.
 */
#include "engine/rendering/Camera.h"
#include "engine/rendering/DrawList2D.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Lighting.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/rendering/Quality.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/StaticScenery.h"
#include "engine/rendering/TriangleRenderer.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

/// A camera at the origin that looks along +z at plain blue.
class Pixels : public DrawingTest {
protected:
    Pixels() {
        // The mesh is only written here and loaded on the first AddBox, which lets a test replace
        // the asset before it adds a box.
        WriteAsset("Cube", R"({ "$type": "Mesh", "parts": [{ "box": 1 }] })");
        camera = Spawn(R"({ "tag": "MainCamera", "components": {
            "Camera": { "backdrop": "Color", "background": "#0000ff" } } })")
                     ->GetComponent<Camera>();
    }

    Ref<MeshRenderer> AddBox(Vec3 position, Vec3 size = Vec3(1.0f), Ref<Transform> parent = nullptr) {
        const Ref<MeshRenderer> box = CreateObject("Box", parent)->AddComponent<MeshRenderer>();
        box->SetMesh(Assets::Load<Mesh>("Cube"));
        box->GetTransform().SetLocalPosition(position);
        box->GetTransform().SetLocalScale(size);
        return box;
    }
    // Unlit boxes show their colour exactly, whatever lights there are. The reference stays tied
    // to the box's own material, so the caller can go on changing it.
    Material& AddUnlitBox(Vec3 position, Color color, Vec3 size = Vec3(1.0f)) {
        Material& material = AddBox(position, size)->OwnMaterial();
        material.lit = false;
        material.color = color;
        return material;
    }
    Ref<Light> AddSun(Vec3 angles) {
        const Ref<Light> sun = CreateObject("Sun")->AddComponent<Light>();
        sun->GetTransform().SetEulerAngles(angles);
        return sun;
    }
    // The box is centred at -2.5 and 1 high, so the surface that tests look at is y = -2.
    void AddGround() { AddBox({0, -2.5f, 0}, {200, 1, 200}); }
    float BrightnessOf(Vec3 point) const { return Brightness(PixelOf(point)); }

    /// How many pixels of the next frame are none of the given colours.
    int CountOtherThan(Color a, Color b) {
        return static_cast<int>(std::ranges::count_if(
            Draw().pixels, [&](Color32 pixel) { return pixel != Color32::From(a) && pixel != Color32::From(b); }));
    }

    Ref<Camera> camera;
};

TEST_F(Pixels, NearerObjectHidesFartherAndTheSunLightsWhatFacesIt) {
    // A light without rotation shines along +z, straight onto the faces that the camera sees.
    AddSun({0, 0, 0})->castShadows = false;
    AddBox({1, 1, 5})->SetTint(Color::Red);
    // This box fills x and y from 0 to 4 behind the red one and is added later, so depth and not
    // drawing order must keep the red one visible.
    AddBox({2, 2, 10}, Vec3(4))->SetTint(Color::Green);
    // The negative x scale reverses the winding of the triangles; culling that ignored it would
    // show the box's inner faces.
    AddBox({-1, -1, 5}, {-1, 1, 1})->SetTint(Color::Red);
    Draw();

    EXPECT_THAT(PixelOf({1, 1, 4.5f}), LooksLike({0.95f, 0, 0}, 0.1f));
    EXPECT_THAT(PixelOf({0.3f, 3, 8}), LooksLike({0, 0.95f, 0}, 0.1f));
    EXPECT_THAT(PixelAt({5, 5}), LooksLike(Color::Blue));
    EXPECT_LT(PixelOf({0.5f, 1, 5}).r, 0.6f) << "the side that the sun only grazes";
    EXPECT_THAT(PixelOf({-1, -1, 4.5f}), LooksLike(PixelOf({1, 1, 4.5f}))) << "a mirrored object is not inside out";
}

TEST_F(Pixels, FogThickensWithDistanceAndMeetsTheSky) {
    camera->backdrop = Backdrop::Sky;
    AddUnlitBox({0, -2.5f, 0}, Color::Black, {600, 1, 600});
    Lighting& air = Lighting::Current();
    air = {.fog = true, .fogColor = Color::Red, .fogStart = 10, .fogEnd = 50, .fogDensity = 0.025f};
    // Its distance from the camera is sqrt(2 * 2 + 19.9 * 19.9), or about 20. Linear fog gives (20
    // - 10) / (50 - 10) = 0.25, and the exponential modes work with 0.025 * 20 = 0.5. The ground
    // is black, so the red channel is the amount of fog.
    const Vec3 point(0, -2, 19.9f);

    for (const auto [mode, expected] : {std::pair{FogMode::Linear, 0.25f},
                                        {FogMode::Exponential, 1 - std::exp(-0.5f)},
                                        {FogMode::ExponentialSquared, 1 - std::exp(-0.25f)}}) {
        air.fogMode = mode;
        Draw();
        EXPECT_THAT(PixelOf(point), LooksLike({expected, 0, 0}, 0.015f)) << EnumName(mode);
        // Far ground and the sky just above the horizon must both be pure fog colour, or a seam
        // would show where they meet.
        EXPECT_THAT(PixelOf({0, -2, 200}), LooksLike(Color::Red));
        EXPECT_THAT(PixelOf({0, 2, 200}), LooksLike(Color::Red));
    }
    // Neither the ground nor the fog has any blue, so this can only be the sky, which stays clear
    // higher up.
    EXPECT_GT(PixelAt({120, 319}).b, 0.9f);
}

TEST_F(Pixels, ShadowsFallAwayFromTheSunAndFollowTheSettings) {
    camera->background = Color::Gray;
    AddGround();
    // The light falls at 45 degrees towards +x, so a shadow lands as far to the side as its box
    // stands above the ground. The box at (-8, 6, 6) is 8 above y = -2 and shades (0, -2, 6); the
    // one at (-4, 2, 25) is 4 above and shades (0, -2, 25).
    AddSun({45, 90, 0});
    // The camera cannot see this box, yet its shadow lies in view, so casters must not be culled
    // by the camera's view alone.
    const Ref<MeshRenderer> outOfView = AddBox({-8, 6, 6}, Vec3(1.5f));
    AddBox({-4, 2, 25}, Vec3(4));
    const Vec3 nearShadow(0, -2, 6);
    const Vec3 farShadow(0, -2, 25);
    const Vec3 open(0, -2, 14);
    // Compares with open ground in the same frame, so the test does not depend on the absolute
    // brightness that each setting gives.
    const auto shaded = [&](Vec3 point) { return BrightnessOf(point) < BrightnessOf(open) - 0.2f; };

    for (const ShadowFit fit : {ShadowFit::Stable, ShadowFit::Close}) {
        Quality::Current().shadowFit = fit;
        Quality::Current().shadows = fit == ShadowFit::Stable ? ShadowEdges::Soft : ShadowEdges::Hard;
        Draw();
        EXPECT_TRUE(shaded(nearShadow));
        EXPECT_TRUE(shaded(farShadow));
        // This stretch lies between the two shadows, so any dark sample would be ground shadowed
        // by its own depth in the shadow map.
        for (float z = 8; z < 20; z += 0.37f) {
            EXPECT_NEAR(BrightnessOf({1, -2, z}), BrightnessOf(open), 0.01f) << "the ground shadows itself at " << z;
        }
    }

    // The near shadow is about 6 units from the camera and the far one about 25, so only the near
    // one lies within 15.
    Quality::Current().shadowDistance = 15;
    Draw();
    EXPECT_TRUE(shaded(nearShadow));
    EXPECT_FALSE(shaded(farShadow));

    outOfView->castShadows = false;
    Draw();
    EXPECT_FALSE(shaded(nearShadow));

    Quality::Current().shadows = ShadowEdges::None;
    Draw();
    EXPECT_EQ(Graphics::Stats().shadowTriangles, 0);
}

TEST_F(Pixels, SpotLightReachesOnlyItsConeAndRange) {
    camera->background = Color::Black;
    AddBox({0, 0, 5.5f}, {20, 20, 1});
    const auto torch = Spawn(R"({ "components": { "Light": { "kind": "Spot", "spotAngle": 30, "range": 20 } } })");
    Draw();
    EXPECT_GT(BrightnessOf({0, 0, 5}), 0.8f);
    // The cone opens 15 degrees to each side, a radius of about 1.3 on the wall at z = 5; a point
    // 2 up is at about 22 degrees.
    EXPECT_LT(BrightnessOf({0, 2, 5}), 0.02f);

    // The wall is 5 away, so a range of 4 ends before it although the cone still points there.
    torch->GetComponent<Light>()->range = 4;
    Draw();
    EXPECT_LT(BrightnessOf({0, 0, 5}), 0.02f);
}

TEST_F(Pixels, EachOfUpToFourNearestLampsLightsItsPatch) {
    camera->background = Color::Black;
    AddBox({0, 0, 5.5f}, {20, 20, 1});
    // One above the other, each reaching only the wall just behind it; the last is the farthest from the eye.
    const std::array<Vec3, 5> places{
        Vec3(0, 0, 4.5f), {0, -1.2f, 4.5f}, {0, 1.2f, 4.5f}, {0, -2.4f, 4.5f}, {0, 2.4f, 4.6f}};
    for (std::size_t lamps = 1; lamps <= places.size(); ++lamps) {
        const Ref<Light> lamp = CreateObject("Lamp")->AddComponent<Light>();
        lamp->kind = LightKind::Point;
        // A lamp 0.5 from the wall reaches its own patch, but the next patch, 1.2 along the wall,
        // is 1.3 away and stays dark.
        lamp->range = 0.9f;
        lamp->GetTransform().SetPosition(places[lamps - 1]);
        Draw();
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Drops the lamp's depth and puts the point on the front of the wall, z = 5, right
            // behind the lamp.
            const float brightness = BrightnessOf(places[i] * Vec3(1, 1, 0) + Vec3(0, 0, 5));
            // With five lamps the last, about 5.2 from the eye against 5.1 for the fourth, is the
            // one left out.
            if (i < std::min<std::size_t>(lamps, 4)) {
                EXPECT_GT(brightness, 0.2f) << "lamp " << i << " of " << lamps;
            } else {
                EXPECT_LT(brightness, 0.02f) << "lamp " << i << " of " << lamps;
            }
        }
    }
}

TEST_F(Pixels, MaterialsBlendEmitAndFade) {
    AddUnlitBox({0, 2, 5}, Color::Red.WithAlpha(0.5f)).blend = BlendMode::Alpha;
    // Lies behind the red box on the same line of sight but is added after it, so the result
    // depends on sorting from far to near.
    AddUnlitBox({0, 4, 10}, Color::Green.WithAlpha(0.5f)).blend = BlendMode::Alpha;
    AddUnlitBox({0, 0, 5}, Color::Red).blend = BlendMode::Additive;
    AddUnlitBox({-1.2f, -2, 5}, Color::Black).emission = Color::Green;
    AddUnlitBox({1.2f, -2, 5}, Color::Red).SetFloat("_Saturation", 0);
    Draw();

    // Green over blue gives (0, 0.5, 0.5), and red over that gives (0.5, 0.25, 0.25). The opposite
    // order would end at (0.25, 0.5, 0.25).
    EXPECT_THAT(PixelOf({0, 2, 5}), LooksLike({0.5f, 0.25f, 0.25f}));
    EXPECT_THAT(PixelOf({0, 0, 5}), LooksLike(Color::Magenta));
    EXPECT_THAT(PixelOf({-1.2f, -2, 5}), LooksLike(Color::Green));
    // Without saturation, pure red becomes a grey of its luminance, about 0.3, and not of its
    // plain average.
    EXPECT_THAT(PixelOf({1.2f, -2, 5}), LooksLike({0.3f, 0.3f, 0.3f}));
}

TEST_F(Pixels, TexturesStandUprightFollowChangesAndObeyTheLimit) {
    const Color32 red = Color32::From(Color::Red);
    const Color32 green = Color32::From(Color::Green);
    Texture picture;
    // The first row of pixels is the bottom one, so red belongs at the low point of the face.
    picture.SetPixels(2, 2, {red, red, green, green});
    AddUnlitBox({0, 0, 3}, Color::White).texture = &picture;
    const Vec3 low(0, -0.4f, 2.5f);
    Draw();
    EXPECT_THAT(PixelOf(low), LooksLike(Color::Red));

    // The material still points to the same texture object; only its contents change, and the copy
    // on the device has to follow.
    picture.SetPixels(2, 2, {green, green, red, red});
    Draw();
    EXPECT_THAT(PixelOf(low), LooksLike(Color::Green));

    Quality::Current().textureLimit = 1;
    Draw();
    // A limit of 1 drops the 2 by 2 level, and the single pixel left is the average of two red and
    // two green ones.
    EXPECT_THAT(PixelOf(low), LooksLike({0.5f, 0.5f, 0}));
}

TEST_F(Pixels, BlendShapeDeformsOnlyItsOwnRenderer) {
    // Replaces the fixture's mesh before any box has loaded it.
    WriteAsset("Cube", R"({ "$type": "Mesh", "blendShapes": ["rise"],
        "parts": [{ "box": 1, "blend": { "rise": { "move": [0, 4, 0] } } }] })");
    AddBox({-1, 0, 8});
    // Weights run to 100, so 50 applies half of the move by 4 and lifts the box from y = 0 to y =
    // 2. The other box shares the mesh and must stay in place.
    AddBox({1, 0, 8})->SetBlendShapeWeight(0, 50);
    Draw();
    // The background has no red, so any red here belongs to a box, lit by the surroundings alone.
    EXPECT_GT(PixelOf({-1, 0, 8}).r, 0.05f);
    EXPECT_GT(PixelOf({1, 2, 8}).r, 0.05f);
    EXPECT_THAT(PixelOf({1, 0, 8}), LooksLike(Color::Blue));
}

TEST_F(Pixels, SecondCameraDrawsItsLayerInFront) {
    AddUnlitBox({0, 0, 2}, Color::Green);
    // Stands far behind the green box, which hides it from the first camera.
    const Ref<MeshRenderer> weapon = AddBox({0, 0, 9});
    weapon->OwnMaterial().emission = Color::White;
    weapon->GetObject().SetLayer(22);
    // Keep leaves the colours of the first camera, but depth must start afresh, or the green box
    // would still hide the weapon.
    Spawn(R"({ "components": { "Camera": { "backdrop": "Keep", "depth": 1, "layers": "Weapon" } } })");
    Draw();
    EXPECT_THAT(PixelOf({0, 0, 9}), LooksLike(Color::White));
    EXPECT_THAT(PixelOf({0.4f, 0, 1.5f}), LooksLike(Color::Green));
}

TEST_F(Pixels, RenderTextureShowsWhatItsCameraSees) {
    const auto scope = Spawn(R"({ "rotation": [0, 180, 0], "components": {
        "Camera": { "backdrop": "Color", "background": "#00ff00", "target": { "size": 32 } } } })");
    // Stands behind the main camera, so red can reach the picture only through the texture. It
    // covers the upper half of the scope's view, which shows whether the texture is upright.
    AddUnlitBox({0, 1, -3}, Color::Red, {5, 2, 1});
    AddUnlitBox({0, 0, 3}, Color::White).texture = scope->GetComponent<Camera>()->target;
    Draw();
    EXPECT_THAT(PixelOf({0, 0.3f, 2.5f}), LooksLike(Color::Red));
    EXPECT_THAT(PixelOf({0, -0.3f, 2.5f}), LooksLike(Color::Green));
}

TEST_F(Pixels, CameraThatKeepsARenderTextureDrawsOverWhatWasDrawnInIt) {
    WriteAsset("Scope", R"({ "$type": "RenderTexture", "size": 32 })");
    Spawn(R"({ "rotation": [0, 180, 0], "components": { "Camera": {
        "backdrop": "Color", "background": "#00ff00", "layers": { "except": ["Weapon"] }, "target": "Scope" } } })");
    Spawn(R"({ "components": { "Camera": { "target": { "size": 32 } } } })");
    // The green comes from the first camera on this target and the red from this one, so the
    // target's contents must survive between its two uses.
    Spawn(R"({ "rotation": [0, 180, 0], "components": { "Camera": {
        "backdrop": "Keep", "depth": 1, "layers": "Weapon", "target": "Scope" } } })");
    const Ref<MeshRenderer> weapon = AddBox({0, 1, -3}, {5, 2, 1});
    weapon->OwnMaterial().lit = false;
    weapon->OwnMaterial().color = Color::Red;
    weapon->GetObject().SetLayer(22);
    AddUnlitBox({0, 0, 3}, Color::White).texture = Assets::Load<RenderTexture>("Scope");
    Draw();
    EXPECT_THAT(PixelOf({0, 0.3f, 2.5f}), LooksLike(Color::Red));
    EXPECT_THAT(PixelOf({0, -0.3f, 2.5f}), LooksLike(Color::Green));
}

TEST_F(Pixels, CopiesShareADrawCallAndWhatIsOutOfViewCostsNone) {
    for (int i = 0; i < 10; ++i) {
        // The colours differ, so they have to travel with each copy for the ten boxes to fit in
        // one call.
        AddBox({0, 0, 5 + 2 * i})->OwnMaterial().color = {0.1f * static_cast<float>(i), 0, 0};
        AddBox({0, 0, -5 - 2 * i});
        AddBox({40, 0, 5 + 2 * i});
    }
    Draw();
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
    // Ten boxes of twelve triangles: those behind the camera and those 40 to the side add nothing.
    EXPECT_EQ(Graphics::Stats().triangles, 10 * 12);
}

TEST_F(Pixels, SmallMeshesOfOneLookShareACallAndLookAsTheyDoApart) {
    AddSun({40, 30, 0});
    AddGround();
    struct Placed {
        Vec3 place;
        Vec3 angles;
        Vec3 size;
        Color tint;
        Color emission;
    };
    // The last box is mirrored, which turns its faces inside out unless culling and normals follow.
    const std::array<Placed, 6> boxes{{{{-1.5f, 0, 5}, {0, 30, 0}, {1, 1, 1}, Color::Red, Color::Black},
                                       {{1.5f, 0.5f, 6}, {20, -40, 10}, {0.5f, 2, 1}, Color::Green, Color::Black},
                                       {{0, -1, 7}, {0, 0, 45}, {2, 0.5f, 0.5f}, Color::White, Color::Black},
                                       {{-1, 1.5f, 6}, {10, 10, 0}, {1, 1, 1}, Color::White, {0.3f, 0, 0}},
                                       {{1, -0.5f, 4}, {0, 60, 0}, {0.8f, 0.8f, 0.8f}, Color::Gray, {0, 0, 0.4f}},
                                       {{0.8f, 1.4f, 8}, {15, 25, 0}, {-0.8f, 0.8f, 0.8f}, Color::Gray, Color::Black}}};
    for (const Placed& placed : boxes) {
        const Ref<MeshRenderer> box = AddBox(placed.place, placed.size);
        box->GetTransform().SetEulerAngles(placed.angles);
        box->SetTint(placed.tint);
        box->OwnMaterial().emission = placed.emission;
    }
    // With one kind of mesh in each look, every look is one instanced call.
    const Screenshot apart = Draw();
    const int callsApart = Graphics::Stats().drawCalls;
    const int trianglesApart = Graphics::Stats().triangles;

    // A second kind of small mesh in each look, hidden inside boxes, sends each look's boxes down one stream.
    const Ref<Mesh> peg = Spawn(R"({ "active": false, "components": { "MeshRenderer": {
        "mesh": { "parts": [{ "box": 0.2 }] } } } })")
                              ->GetComponent<MeshRenderer>()
                              ->GetMesh();
    for (const int inside : {0, 3, 5}) {
        // The sign gives a unit scale that is mirrored where the host is, so the peg gets the
        // host's look. At 0.2 across it stays hidden inside even the smallest host, 0.8 wide.
        const Ref<MeshRenderer> hidden = AddBox(boxes[inside].place, glm::sign(boxes[inside].size));
        hidden->SetMesh(peg);
        hidden->OwnMaterial().emission = boxes[inside].emission;
    }
    const Screenshot& together = Draw();
    EXPECT_EQ(Graphics::Stats().drawCalls, callsApart);
    // The stream leaves out the faces turned from the camera and from the sun, pegs and all: at most three of a
    // box's six sides face either way.
    EXPECT_LT(Graphics::Stats().triangles, trianglesApart - 3 * 12);
    ASSERT_EQ(together.pixels.size(), apart.pixels.size());
    int unlike = 0;
    for (std::size_t i = 0; i < apart.pixels.size(); ++i) {
        const Color was = apart.pixels[i].ToColor();
        const Color is = together.pixels[i].ToColor();
        // Counts a pixel once if its most changed channel differs by more than 0.02, which lets
        // rounding differences pass.
        unlike += std::max({std::abs(was.r - is.r), std::abs(was.g - is.g), std::abs(was.b - is.b)}) > 0.02f;
    }
    EXPECT_LE(unlike, 10) << "pixels that changed, of " << apart.pixels.size();
}

TEST_F(Pixels, MergedSceneryLooksTheSameStillCullsAndFollowsChanges) {
    AddSun({40, 30, 0})->castShadows = false;
    Transform& street = CreateObject("Street")->GetTransform();
    street.SetPose({0, -1, 2}, FromEuler(0, 5, 0));
    // Mirrored as well as turned by its parent, so merging has to carry over both the winding and
    // the whole chain of transforms.
    const Ref<MeshRenderer> post = AddBox({1, 0, 5}, {-1, 2, 0.5f}, street);
    post->SetTint(Color::Red);
    // A mesh of a different size keeps the two visible boxes from being copies of one mesh, so
    // merging has calls to save.
    AddBox({2, 0, 9}, Vec3(1), street)
        ->SetMesh(Spawn(R"({ "active": false, "components": { "MeshRenderer": {
        "mesh": { "parts": [{ "box": 2 }] } } } })")
                      ->GetComponent<MeshRenderer>()
                      ->GetMesh());
    // Lies behind the camera, where it must remain culled although it belongs to the merged
    // scenery.
    AddBox({1, 0, -60}, Vec3(1), street);
    const Vec3 place = post->GetTransform().Position();
    Draw();
    const Color apart = PixelOf(place);
    const int callsApart = Graphics::Stats().drawCalls;

    street.GetObject().AddComponent<StaticScenery>();
    Draw();
    EXPECT_THAT(PixelOf(place), LooksLike(apart, 0.01f));
    EXPECT_LT(Graphics::Stats().drawCalls, callsApart);
    // Two visible boxes of twelve triangles; drawing the merged scenery as a whole would count
    // three.
    EXPECT_EQ(Graphics::Stats().triangles, 2 * 12);

    // A part that was already merged goes away, so the merged triangles must be updated and leave
    // one box.
    Destroy(&post->GetObject());
    Draw();
    EXPECT_EQ(Graphics::Stats().triangles, 12);
}

TEST_F(Pixels, DeviceMemoryIsFreedWithItsAssets) {
    // Whatever the renderer sets up for its first frame must exist before the measurement, or it
    // would count as memory that was not freed.
    Draw();
    const std::size_t before = Graphics::MemoryInUse();
    // A copy owned by the test, because the loaded asset would not end its life at a known moment.
    auto mesh = std::make_unique<Mesh>(*Assets::Load<Mesh>("Cube"));
    AddBox({0, 0, 5})->SetMesh(mesh.get());
    Draw();
    EXPECT_GT(Graphics::MemoryInUse(), before);
    // The box still exists and its mesh is gone; the next frame must cope with that and give the
    // memory back.
    mesh.reset();
    Draw();
    EXPECT_EQ(Graphics::MemoryInUse(), before);
}

// Builds one half-transparent red square from the right and up directions of the view, so it faces
// whichever camera it is built for.
class FacingSquare final : public TriangleRenderer {
    Bounds WorldBounds() const override { return Bounds::FromCenter(GetTransform().Position(), Vec3(1)); }
    void BuildTriangles(const Viewpoint& view, TriangleList& triangles) override {
        const auto corner = [&](float x, float y) {
            return TriangleVertex{GetTransform().Position() + view.right * x + view.up * y, {}, {1, 0, 0, 0.5f}};
        };
        triangles.AddQuad(corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f), corner(-0.5f, 0.5f));
    }
};

TEST_F(Pixels, EffectsAreBuiltForTheCameraAndShareADrawCall) {
    // Looking along +x, the camera would see a square built in the fixed x-y plane edge-on, as
    // nothing.
    camera->GetTransform().SetEulerAngles({0, 90, 0});
    for (const float y : {-1.0f, 1.0f}) {
        CreateObject("Puff")->AddComponent<FacingSquare>()->GetTransform().SetPosition({5, y, 0});
    }
    Draw();
    EXPECT_THAT(PixelOf({5, -1, 0}), LooksLike({0.5f, 0, 0.5f}));
    EXPECT_THAT(PixelOf({5, 1, 0}), LooksLike({0.5f, 0, 0.5f}));
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
}

TEST_F(Pixels, OverlaysDrawInOrderClippedAndWithoutACamera) {
    // With no camera at work, the overlays must still appear, on black.
    camera->SetEnabled(false);
    Screen::SetSize(300, 100);
    DrawList2D panel;
    panel.AddRect({0, 0, 300, 50}, Color::Red);
    // The clip applies to what is added afterwards: the red strip keeps its full width and the
    // green one ends at x = 100.
    panel.SetClip(Rect{0, 0, 100, 100});
    panel.AddRect({0, 0, 300, 50}, Color::Green);
    DrawList2D veil;
    veil.AddRect({200, 0, 100, 100}, Color::White.WithAlpha(0.5f));
    const Object owner;
    // Registered before the panel's listener, yet the veil must come out on top, so the event
    // decides the order.
    Overlay::OnDrawTopmost.Add(&owner, [&](Overlay& overlay) { overlay.Draw(veil); });
    Overlay::OnDraw.Add(&owner, [&](Overlay& overlay) { overlay.Draw(panel); });
    Draw();

    EXPECT_THAT(PixelAt({99, 49}), LooksLike(Color::Green));
    EXPECT_THAT(PixelAt({100, 49}), LooksLike(Color::Red));
    EXPECT_THAT(PixelAt({100, 50}), LooksLike(Color::Black));
    // Half white over red gives (1, 0.5, 0.5); a veil below the panel would leave pure red.
    EXPECT_THAT(PixelAt({299, 0}), LooksLike({1, 0.5f, 0.5f}));
}

TEST_F(Pixels, ListInTheWorldIsHiddenByNearerThings) {
    AddUnlitBox({0, 0, 3}, Color::Green);
    DrawList2D sign;
    sign.AddRect({-200, -200, 400, 400}, Color::Red);
    const Object owner;
    Overlay::OnDrawWorld.Add(&owner, [&](Overlay& overlay, const Camera&) {
        // The scale turns 400 units into 4, so the sign spans y from -2 to 2 at z = 6. The front
        // of the box, half a unit high either way at z = 2.5, covers it up to 1.2, so y = 1.8
        // remains visible.
        overlay.DrawInWorld(sign, ComposeMatrix({0, 0, 6}, Quat(), Vec3(0.01f)));
    });
    Draw();
    EXPECT_THAT(PixelOf({0, 0, 6}), LooksLike(Color::Green));
    EXPECT_THAT(PixelOf({0, 1.8f, 6}), LooksLike(Color::Red));
}

TEST_F(Pixels, PostEffectsSoftenEdgesAndCostNothingWhenOff) {
    camera->background = Color::Black;
    AddUnlitBox({0, 0, 4}, Color::White, {1.5f, 3, 0.1f});
    // The tilt gives slanted, stepped edges for antialiasing to smooth.
    Find("Box")->GetTransform().SetEulerAngles({0, 0, 12});
    const auto layer = camera->GetObject().AddComponent<PostProcessLayer>();
    PostProcessProfile profile;
    CreateObject("Volume")->AddComponent<PostProcessVolume>()->profile = &profile;
    const auto mixedPixels = [&] { return CountOtherThan(Color::Black, Color::White); };

    // With unlit white on black and no effects, any pixel of another colour can come only from an
    // effect.
    EXPECT_EQ(mixedPixels(), 0);
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);

    layer->antialiasing = Antialiasing::Fxaa;
    EXPECT_GT(mixedPixels(), 200);
    EXPECT_THAT(PixelOf({0, 0, 4}), LooksLike(Color::White));
    layer->antialiasing = Antialiasing::None;

    profile.chromaticAberration = {.intensity = 1};
    // The effect pulls the colour channels apart, so some pixels at an edge have much more red
    // than blue.
    EXPECT_TRUE(std::ranges::any_of(Draw().pixels, [](Color32 pixel) { return pixel.r > pixel.b + 100; }));
    profile.chromaticAberration->active = false;

    profile.motionBlur = MotionBlur{};
    EXPECT_EQ(mixedPixels(), 0) << "a camera at rest";
    // Motion is measured against the previous frame, which the check above has just drawn.
    camera->GetTransform().Rotate({0, 3, 0});
    EXPECT_GT(mixedPixels(), 1000);

    profile.motionBlur->active = false;
    profile.ambientOcclusion = AmbientOcclusion{.active = false};
    // The camera turns once more, so blur that was still at work would show.
    camera->GetTransform().Rotate({0, 3, 0});
    EXPECT_EQ(mixedPixels(), 0);
    EXPECT_EQ(Graphics::Stats().drawCalls, 1) << "every effect switched off again";
}

TEST_F(Pixels, AmbientOcclusionDarkensCreasesOnly) {
    AddUnlitBox({0, -2.5f, 0}, Color::White, {200, 1, 200});
    AddUnlitBox({0, 0, 6.5f}, Color::White, {20, 20, 1});
    camera->GetObject().AddComponent<PostProcessLayer>();
    Spawn(R"({ "components": { "PostProcessVolume": { "profile": { "ambientOcclusion": {} } } } })");
    Draw();
    // The ground at y = -2 meets the wall at z = 6, and this point is 0.05 above that edge. The
    // other two are 2 away from it, and unlit white stays at 1 wherever nothing is darkened.
    EXPECT_LT(BrightnessOf({0, -1.95f, 6}), 0.85f);
    EXPECT_GT(BrightnessOf({0, 0, 6}), 0.99f);
    EXPECT_GT(BrightnessOf({0, -2, 4}), 0.99f);
}

} // namespace
} // namespace engine
