/*
 * Checks which decal a shot leaves on a surface, how decals are pooled, how terrain paint is read
 * and which clip an impact plays. The fixture loads a scene with both managers, a painted terrain,
 * a glass pane and a cart with a stone load. ShootDown casts a ray onto it and passes the hit to
 * Decal::Spawn, which returns null where the surface has no decals.
 */
#include "characters/pooling/PoolManager.h"
#include "characters/surfaces/Decal.h"
#include "characters/surfaces/SurfaceAssets.h"
#include "characters/surfaces/TerrainManager.h"
#include "engine/audio/Sound.h"
#include "engine/objects/Scenes.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Texture.h"
#include "support/WorldTest.h"

#include <set>

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules;

namespace {

// Runs a given function as its object is disabled, which lets a test act in the middle of a
// shutdown. The function must be set by then, as calling an empty one throws.
struct PartingShot final : Component {
    void OnDisable() override { fire(); }

    std::function<void()> fire;
};

class SurfaceTest : public WorldTest {
protected:
    SurfaceTest() {
        for (const auto& [path, text] : SurfaceAssets) {
            WriteAsset(path, text);
        }
        for (const char* name : {"Chip", "Crack", "Puff"}) {
            WriteAsset(name, R"({ "components": { "SoundSource": {},
                                  "DecalObject": { "sounds": [{ "layers": { "tick": {} } }] } } })");
        }
        // Grass and Glass are left out on purpose of the lookups below: a shot at either must
        // yield nothing.
        WriteAsset("Decals",
                   R"({ "$type": "DecalMapping", "mapping": { "Stone": ["Chip", "Crack"], "Sand": ["Puff"] } })");
        WriteAsset("Scenes/Yard", R"({ "objects": [
            { "name": "Managers", "children": [{ "components": { "TerrainManager": {}, "PoolManager": {} } }] },
            { "name": "Field", "$extends": "Field" },
            { "name": "Pane", "position": [5, 0, 0], "components": { "BoxCollider": { "material": "Glass" } } },
            { "name": "Cart", "components": { "RigidBody": { "isKinematic": true } },
              "children": [{ "name": "Load", "components": { "BoxCollider": { "material": "Stone" } } }] } ] })");
        // Loaded as a named scene so that a test can load it again and replace the managers.
        Scenes::Load("Yard");
        mapping = Assets::Load<DecalMapping>("Decals");
    }

    Ref<PoolObject> ShootDown(float x, float z) {
        const Hit hit = Physics::CastRay({{x, 10, z}, Axis::Down});
        // An ASSERT would not compile here, because it returns without a value.
        EXPECT_TRUE(hit);
        return Decal::Spawn(mapping, hit);
    }

    Ref<DecalMapping> mapping;
};

TEST_F(SurfaceTest, ADecalFacesOutOfTheSurfaceSoundsAndMovesWithWhatWasHit) {
    const auto decal = ShootDown(0.2f, 0);
    Transform& place = decal->GetTransform();
    EXPECT_THAT(place.Forward(), IsNear(Axis::Up, 1e-3f));
    EXPECT_THAT(place.LocalScale(), IsNear(Vec3(1.75f), 0.44f));
    EXPECT_TRUE(decal->GetComponent<SoundSource>()->IsPlaying());
    // The ray hit Load, but the decal hangs on Cart, which owns the rigid body. A contact, checked
    // at the end, attaches to the collider's own object instead.
    EXPECT_EQ(place.Parent()->Name(), "Cart");
    Get<Transform>("Cart")->Translate({0, 0, 3});
    EXPECT_THAT(place.Position(), IsNear(Vec3(0.2f, 0.5f, 3), 1e-3f));

    // Going back to the pool undoes scale and rotation, so the next use starts from a neutral
    // pose.
    decal->Push();
    EXPECT_EQ(place.LocalScale(), Vec3(1));
    EXPECT_THAT(place.Forward(), IsNear(Axis::Forward, 1e-3f));

    const ContactPoint contact{{}, Axis::Up, Get<Collider>("Load")};
    EXPECT_EQ(Decal::Spawn(mapping, contact)->GetTransform().Parent()->Name(), "Load");
}

TEST_F(SurfaceTest, DecalsFollowTheSurfaceAndAreReused) {
    // The terrain starts at (100, 100), so this is (15, 5) on it, the middle of the sand. Swapped
    // coordinates land on grass.
    EXPECT_EQ(ShootDown(115, 105)->Name(), "Puff");
    EXPECT_FALSE(ShootDown(105, 115)) << "Unmapped grass must not fall back on the collider's stone";
    EXPECT_FALSE(ShootDown(5, 0));

    std::set<Ref<PoolObject>> copies;
    // Thirty shots give both stone templates a chance to appear. Each copy is returned before the
    // next shot, so no template needs a second one.
    for (int shot = 0; shot < 30; ++shot) {
        const auto decal = ShootDown(0, 0);
        copies.insert(decal);
        decal->Push();
    }
    EXPECT_EQ(copies.size(), 2u) << "One of each template";
}

TEST_F(SurfaceTest, DecalsGoOnAfterTheirManagersSceneIsReplaced) {
    // The first shot puts the pool to use before its scene goes away; the second must not depend
    // on anything that went with it.
    ShootDown(115, 105);
    Scenes::Load("Yard");
    EXPECT_TRUE(ShootDown(115, 105));
}

TEST_F(SurfaceTest, AQuittingGameLeavesNoDecal) {
    const ContactPoint contact{{}, Axis::Up, Get<Collider>("Load")};
    std::optional<bool> marked;
    Find("Load")->AddComponent<PartingShot>()->fire = [&] {
        // Collider and mapping must still be alive, or a null decal would prove nothing about
        // quitting.
        ASSERT_TRUE(contact.otherCollider && mapping);
        marked = static_cast<bool>(Decal::Spawn(mapping, contact));
    };
    Restart();
    // If the function never ran, the optional would be empty, which does not equal false either.
    EXPECT_EQ(marked, false);
}

TEST_F(SurfaceTest, ADetectorWhoseSurfaceHasNoListYieldsToTheNext) {
    const Ref<Terrain> field = Get<Terrain>("Field");
    // Built before the repaint, this detector goes on seeing grass, while the one built after it
    // sees sand everywhere. With an empty list for grass, the search has to move on to the second.
    const TerrainTextureDetector grass(field);
    AlphaMaps paint(1, 1, 2);
    paint.At(0, 0, 1) = 1.0f;
    field->GetData()->SetAlphaMaps(paint);
    TerrainManager::GetRuntimeInstance()->SetTerrainTextureDetectors(std::vector{grass, TerrainTextureDetector(field)});
    mapping->SetValue(grass.GetActiveTexture({105, 0, 115}), {});
    EXPECT_EQ(ShootDown(105, 115)->Name(), "Puff");
}

TEST_F(SurfaceTest, TheHeaviestLayerWinsUpToTheFarEdge) {
    const Ref<TerrainData> data = Get<Terrain>("Field")->GetData();
    AlphaMaps paint(2, 2, 2);
    // The indices are z cell, x cell and layer, with cells 10 m wide. (115, 101) is thus cell 0,
    // 1, where equal weights leave the first layer in front. The far corner gives 20 / 10 = 2 and
    // is held to the last cell, where 0.1 is enough to win.
    paint.At(0, 1, 0) = paint.At(0, 1, 1) = 0.5f;
    paint.At(1, 1, 1) = 0.1f;
    data->SetAlphaMaps(paint);
    const TerrainTextureDetector detector(Get<Terrain>("Field"));

    EXPECT_EQ(detector.GetActiveTextureId({101, 0, 101}), 0) << "No weight at all";
    EXPECT_EQ(detector.GetActiveTextureId({115, 0, 101}), 0) << "A tie";
    EXPECT_EQ(detector.GetActiveTextureId({120, 0, 120}), 1);
}

TEST_F(SurfaceTest, TerrainsWithoutDataOrLayersOrLeftOutHaveNoSurface) {
    LoadScene(R"([
        { "name": "Blank", "components": { "Terrain": {} } },
        { "name": "Bare", "tag": "Terrain", "position": [-50, 0, 0],
          "components": { "Terrain": { "data": { "size": [10, 10], "cells": 2 } }, "TerrainCollider": {} } },
        { "components": { "TerrainManager": { "excludingTerrains": ["Field"] } } } ])");

    // Blank and Bare still count although they have nothing to detect; Field is the one left out.
    EXPECT_EQ(TerrainManager::GetRuntimeInstance()->GetTerrainTextureDetectorsLength(), 2);
    EXPECT_FALSE(ShootDown(-45, 5));
    // Field's collider is stone, which has decals, yet an excluded terrain does not fall back on
    // it.
    EXPECT_FALSE(ShootDown(115, 105));
}

TEST_F(SurfaceTest, AnImpactPlaysTheFirstClipThatFitsItsSquaredSpeed) {
    WriteAsset("Can", R"({ "position": [5, 1.5, 0], "components": {
        "SphereCollider": { "radius": 0.2 }, "RigidBody": { "useGravity": false }, "SoundSource": {},
        "PhysicsCollisionSound": { "collisionEvents": [
            { "velocity": [0, 1000], "volume": 1 },
            { "velocity": [1, 25], "volume": 0.3, "clip": { "layers": { "soft": { "decay": 1 } } } },
            { "velocity": [10, 400], "volume": 1, "clip": { "layers": { "hard": { "decay": 3 } } } } ] } } })");

    // Speed 4 squares to 16, which fits all three ranges: the first has no clip and is passed
    // over, so the soft one rings for 1 second. 10 gives 100, beyond 25, and picks the hard one
    // for 3 seconds. 30 gives 900, which fits only the entry without a clip.
    for (const auto& [speed, seconds] : {std::pair(4.0f, 1.0f), {10.0f, 3.0f}, {30.0f, 0.0f}}) {
        const auto can = Spawn(R"({ "$extends": "Can" })");
        can->GetComponent<RigidBody>()->SetVelocity(Axis::Down * speed);
        float heard = 0.0f;
        // The loop has to outlast the longest clip, and 240 frames are 4 seconds at sixty a
        // second.
        for (int frame = 0; frame < 240; ++frame) {
            Step();
            heard += Sound::VoiceCount() > 0 ? frameTime : 0.0f;
        }
        EXPECT_NEAR(heard, seconds, 0.1f) << speed;
        // The next can appears in the same place, so this one must be out of its way.
        can->SetActive(false);
    }
}

} // namespace
