/*
 * Checks ray casts, sphere casts and overlaps against distances worked out by hand or by a plain
 * search over a list of boxes. A default ray starts at the origin and runs along +z, which is why
 * many targets stand on that axis. Queries must reflect changes made earlier in the same frame, so
 * tests move, resize or relayer colliders and ask again without stepping the world; only the crate
 * dropped on the terrain needs simulated time.
 */
#include "PhysicsWorldTest.h"
#include "engine/math/Random.h"
#include "engine/terrain/Terrain.h"

#include <set>

using namespace engine;
using PhysicsQueryTest = PhysicsWorldTest;

TEST_F(PhysicsQueryTest, RaysMeetEachShapeOnItsScaledSurface) {
    // Each distance is to the near side of a shape at z = 10 with scale 2. The box is 3 * 2 = 6
    // deep, giving 10 - 3 = 7; the sphere's centre moves to 12 and its default radius grows to 1,
    // giving 11; the capsule along Z is 8 long, giving 6.
    const std::pair<const char*, float> cases[] = {
        {R"("BoxCollider": {"size": [1, 1, 3]})", 7.0f},
        {R"("SphereCollider": {"center": [0, 0, 1]})", 11.0f},
        {R"("CapsuleCollider": {"height": 4})", 9.0f},
        {R"("CapsuleCollider": {"height": 4, "axis": "Z"})", 6.0f},
        {R"("MeshCollider": {"mesh": {"parts": [{"box": [1, 1, 2]}]}})", 8.0f},
    };
    for (const auto& [collider, distance] : cases) {
        SCOPED_TRACE(collider);
        const auto object =
            Spawn(fmt::format(R"({{"position": [0, 0, 10], "scale": 2, "components": {{{}}}}})", collider));
        // The direction is 5 long, yet the distance is in world units and not in multiples of it.
        const Hit ray = Physics::CastRay({{}, {0, 0, 5}});
        EXPECT_NEAR(ray.distance, distance, 0.001f);
        EXPECT_THAT(ray.normal, IsNear(Axis::Back, 0.001f));
        // The distance of a sphere cast is the way its centre travels, so it ends a radius short,
        // while the point still lies on the surface.
        const Hit sphere = Physics::CastSphere({}, 0.25f);
        EXPECT_NEAR(sphere.distance, distance - 0.25f, 0.001f);
        EXPECT_THAT(sphere.point, IsNear(Vec3(0, 0, distance), 0.001f));
        EXPECT_FALSE(Physics::CastLine({}, {0, 0, distance - 0.01f}));
        EXPECT_TRUE(Physics::AnyInSphere({}, distance + 0.01f));
        EXPECT_FALSE(Physics::AnyInSphere({}, distance - 0.01f));
        object->SetActive(false);
    }
}

TEST_F(PhysicsQueryTest, CastsSkipWhatTheyStartInAndHonourMaskAndTriggerRule) {
    // Encloses the origin, so the casts below start inside it and must not report it, though an
    // overlap does.
    Box("Around", {}, Vec3(2));
    const auto far = Box("Far", {0, 0, 9}, Vec3(1));
    far->SetLayer(11);
    Box("Trigger", {0, 0, 3}, Vec3(1))->GetComponent<Collider>()->SetTrigger(true);
    const auto near = Box("Near", {0, 0, 6}, Vec3(1));

    EXPECT_EQ(Physics::CastRay({}).collider->Name(), "Trigger");
    EXPECT_EQ(Physics::CastSphere({}, 0.1f, Infinity, Physics::DefaultMask, Triggers::Ignore).collider->Name(), "Near");
    EXPECT_EQ(Physics::CastRay({}, Infinity, LayerMask().With(11)).collider->Name(), "Far");
    EXPECT_FALSE(Physics::CastRay({{}, Vec3()}));
    EXPECT_EQ(Physics::CastRayAll({}).size(), 3u);

    std::array<Hit, 2> hits;
    // Three colliders qualify but the buffer holds two: the nearest are kept, in order of
    // distance.
    ASSERT_EQ(Physics::CastSphereInto(hits, {}, 0.1f), 2);
    EXPECT_EQ(hits[0].collider->Name() + hits[1].collider->Name(), "TriggerNear");
    std::array<Ref<Collider>, 2> found;
    ASSERT_EQ(Physics::OverlapSphereInto(found, {}, 20), 2);
    // Overlaps are not sorted by distance: Far is returned although Near is closer. The expected
    // pair follows the order of creation.
    EXPECT_EQ(found[0]->Name() + found[1]->Name(), "AroundFar");

    // Each layer is searched apart, so a collider that changes its layer must be found under the new one only.
    near->SetLayer(11);
    far->SetLayer(Layers::Default);
    EXPECT_EQ(Physics::CastRay({}, Infinity, LayerMask().With(11)).collider->Name(), "Near");
    EXPECT_EQ(Physics::CastRay({}, Infinity, LayerMask().With(Layers::Default), Triggers::Ignore).collider->Name(),
              "Far");
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 6}, 0.1f, LayerMask().With(Layers::Default)).size(), 0u);
}

// The search keeps small colliders that have never moved in square cells of the ground and the rest in one tree, so
// queries must find colliders on cell borders, on both sides of zero, wider than a cell, and moved across cells.
TEST_F(PhysicsQueryTest, QueriesFindWhatIsThereWhereverTheSearchFilesIt) {
    RandomGenerator random(11);
    std::vector<std::pair<Ref<SceneObject>, Bounds>> boxes;
    // The name is built before the insertion, so its number is the box's index in the list, which
    // the check of extra finds relies on.
    const auto add = [&](Vec3 center, Vec3 size) {
        boxes.emplace_back(Box(fmt::format("Box{}", boxes.size()), center, size), Bounds::FromCenter(center, size));
    };
    for (int i = 0; i < 300; ++i) {
        const Vec3 size(random.Range(0.2f, 9.0f), random.Range(0.2f, 3.0f), random.Range(0.2f, 9.0f));
        Vec3 center(random.Range(-150.0f, 150.0f), random.Range(-5.0f, 5.0f), random.Range(-150.0f, 150.0f));
        if (i % 5 == 0) {
            // Centres the box on a cell border, a multiple of 32: 50 becomes 64.
            center.x = 32.0f * std::round(center.x / 32.0f);
        }
        add(center, size);
    }
    add({10, 0, -40}, {120, 1, 2});
    add({-70, 2, 70}, {3, 3, 90});
    Physics::CastRay({}); // Files everything where it first stands.
    for (int i = 0; i < 300; i += 7) {
        const Vec3 to = boxes[i].second.Center() + Vec3(random.Range(-60.0f, 60.0f), 0, random.Range(-60.0f, 60.0f));
        boxes[i].first->GetTransform().SetPosition(to);
        // The bounds are what the queries are judged by, so they have to follow the move.
        boxes[i].second = Bounds::FromCenter(to, boxes[i].second.Size());
    }

    const auto names = [](const auto& found) {
        std::set<std::string> result;
        for (const auto& item : found) {
            if constexpr (std::is_same_v<std::decay_t<decltype(item)>, Hit>) {
                result.insert(item.collider->Name());
            } else {
                result.insert(item->Name());
            }
        }
        return result;
    };
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        const Vec3 center(random.Range(-200.0f, 200.0f), random.Range(-6.0f, 6.0f), random.Range(-200.0f, 200.0f));
        const float radius = random.Range(0.5f, 40.0f);
        std::set<std::string> near;
        for (const auto& [object, bounds] : boxes) {
            // Rounding may decide a box close to the sphere's surface either way. With a radius of
            // 10, a box at 9.98 must be found, one at 9.995 may be, and one at 10.05 must not.
            if (Distance(bounds.ClosestPoint(center), center) < radius - 0.01f) {
                near.insert(object->Name());
            }
        }
        const std::set<std::string> found = names(Physics::OverlapSphere(center, radius));
        EXPECT_TRUE(std::ranges::includes(found, near));
        for (const std::string& extra : found) {
            if (!near.contains(extra)) {
                const auto& bounds = boxes[std::stoi(extra.substr(3))].second;
                EXPECT_NEAR(Distance(bounds.ClosestPoint(center), center), radius, 0.02f) << extra;
            }
        }

        Vec3 direction = i % 4 == 0 ? Vec3(0, -1, 0) : i % 4 == 1 ? Vec3(1, 0, 0) : random.OnUnitSphere();
        // Flattens the random directions, so that rays stay longer among boxes spread 300 wide but
        // only some 10 high. Normalising turns the straight-down ray back into itself.
        direction.y *= 0.1f;
        direction = Normalized(direction);
        const float range = i % 3 == 0 ? Infinity : random.Range(1.0f, 300.0f);
        std::set<std::string> crossed;
        for (const auto& [object, bounds] : boxes) {
            // The stretch of the ray that lies inside the box is narrowed axis by axis, and the
            // box is crossed if some of it is left. Faces 5 and 7 ahead with a direction of 0.5
            // give 10 and 14.
            float enter = 0.0f;
            float leave = range;
            for (int axis = 0; axis < 3 && enter <= leave; ++axis) {
                // The ray runs parallel to these two faces. Dividing would give NaN for a start
                // exactly on a face, so the start must lie between them instead; Infinity rules
                // the box out.
                if (direction[axis] == 0.0f) {
                    enter = bounds.min[axis] < center[axis] && center[axis] < bounds.max[axis] ? enter : Infinity;
                    continue;
                }
                const float a = (bounds.min[axis] - center[axis]) / direction[axis];
                const float b = (bounds.max[axis] - center[axis]) / direction[axis];
                enter = std::max(enter, std::min(a, b));
                leave = std::min(leave, std::max(a, b));
            }
            // Grazes of less than 0.01 are not demanded, nor are boxes around the start, which
            // casts skip.
            if (enter < leave - 0.01f && !bounds.Contains(center)) {
                crossed.insert(object->Name());
            }
        }
        const std::set<std::string> hit = names(Physics::CastRayAll({center, direction}, range));
        EXPECT_TRUE(std::ranges::includes(hit, crossed));
    }
    // Rays that pass only through the part of a box on a cell border that juts out of its cell.
    for (int i = 5; i < 300; i += 5) {
        const auto& [object, bounds] = boxes[i];
        // For a box still centred on its border, a quarter of the width from the lower edge is in
        // the neighbouring cell: centre 64 and width 8 give x = 62.
        const Vec3 jut(bounds.min.x + bounds.Size().x / 4, bounds.Center().y, bounds.min.z - 30);
        for (const Ray& ray : {Ray{jut, Axis::Forward}, Ray{jut + Vec3(0, 0, 60), Axis::Back}}) {
            EXPECT_TRUE(names(Physics::CastRayAll(ray, 80)).contains(object->Name())) << object->Name();
        }
    }
    // Converting NaN to an integer is undefined, so a search by cells has to sort such queries out
    // before it picks a cell.
    const float nowhere = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(nowhere), 5).empty());
    EXPECT_TRUE(Physics::CastRayAll({Vec3(nowhere, 0, 0), Axis::Forward}).empty());
    EXPECT_TRUE(Physics::CastRayAll({Vec3(), Vec3(nowhere)}).empty());
}

TEST_F(PhysicsQueryTest, QueriesSeeThisFramesMovesSizesAndParents) {
    const auto body = Crate({50, 0, 0});
    const auto limb = Box("Limb", {0, 0, 5}, Vec3(1));
    EXPECT_EQ(Physics::CastRay({}).transform, &limb->GetTransform());

    limb->GetTransform().SetParent(body->GetTransform());
    body->GetTransform().Translate({0, 0, 10});
    limb->GetComponent<BoxCollider>()->SetSize(Vec3(4));
    const Hit hit = Physics::CastRay({});
    // Parenting leaves the limb at z = 5, the body carries it to 15, and half of its new size is
    // 2: 15 - 2 = 13.
    EXPECT_NEAR(hit.distance, 13.0f, 0.001f);
    EXPECT_EQ(hit.collider->Name(), "Limb");
    EXPECT_EQ(hit.transform, &body->GetTransform());
}

TEST_F(PhysicsQueryTest, TerrainIsSolidWhereItIsSculptedAndPaintedByItsRules) {
    Spawn(R"({"position": [-20, 1, -20], "components": {"TerrainCollider": {}, "Terrain": {"data": {
        "size": 40, "cells": 40, "paintCells": 40, "bumpHeight": 1,
        "features": [{"at": [10, 30], "radius": 4, "rim": 8, "raise": 6}, {"at": [30, 10], "radius": 5, "level": 0}],
        "layers": [{}, {"areas": [{"at": [30, 0], "to": [30, 40], "radius": 2}]}, {"above": 4}]}}}})");
    ASSERT_EQ(Terrain::Active().size(), 1u);
    const Ref<TerrainData> data = Terrain::Active().front()->GetData();
    for (const Vec2& place : {Vec2(10, 30), Vec2(12.3f, 27.6f), Vec2(7.8f, 33.1f), Vec2(30, 10)}) {
        // Terrain places count from its corner, which stands at -20 in the world. Those with
        // fractions fall inside a cell, not on a grid point.
        const Hit hit = Physics::CastRay({{place.x - 20, 50, place.y - 20}, Axis::Down});
        EXPECT_NEAR(hit.point.y, 1 + data->HeightAt(place), 0.001f);
        EXPECT_GT(hit.normal.y, 0.3f);
    }
    EXPECT_EQ(data->HeightAt({30, 10}), 0.0f);
    EXPECT_EQ(data->GetAlphaMaps().At(5, 5, 0), 1.0f);
    // The first index runs along z and the second along x: the strip at x = 30 is read at (5, 30),
    // and the hill at place (10, 30) is read at (30, 10).
    EXPECT_EQ(data->GetAlphaMaps().At(5, 30, 1), 1.0f);
    EXPECT_EQ(data->GetAlphaMaps().At(30, 10, 2), 1.0f);
    EXPECT_THROW(data->GetAlphaMaps().At(40, 0, 0), std::out_of_range);

    const auto crate = Crate({10, 30, -10}, 0.4f);
    Run(5);
    // The levelled spot lies at the terrain's own height of 1, and half the crate adds 0.2.
    EXPECT_NEAR(crate->Position().y, 1.2f, 0.03f);
}
