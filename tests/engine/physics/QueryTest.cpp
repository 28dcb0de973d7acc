#include "PhysicsWorldTest.h"
#include "engine/terrain/Terrain.h"

using namespace engine;
using PhysicsQueryTest = PhysicsWorldTest;

TEST_F(PhysicsQueryTest, RaysMeetEachShapeOnItsScaledSurface) {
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
        const Hit ray = Physics::CastRay({{}, {0, 0, 5}});
        EXPECT_NEAR(ray.distance, distance, 0.001f);
        EXPECT_THAT(ray.normal, IsNear(Axis::Back, 0.001f));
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
    ASSERT_EQ(Physics::CastSphereInto(hits, {}, 0.1f), 2);
    EXPECT_EQ(hits[0].collider->Name() + hits[1].collider->Name(), "TriggerNear");
    std::array<Ref<Collider>, 2> found;
    ASSERT_EQ(Physics::OverlapSphereInto(found, {}, 20), 2);
    EXPECT_EQ(found[0]->Name() + found[1]->Name(), "AroundFar");

    // Each layer is searched apart, so a collider that changes its layer must be found under the new one only.
    near->SetLayer(11);
    far->SetLayer(Layers::Default);
    EXPECT_EQ(Physics::CastRay({}, Infinity, LayerMask().With(11)).collider->Name(), "Near");
    EXPECT_EQ(Physics::CastRay({}, Infinity, LayerMask().With(Layers::Default), Triggers::Ignore).collider->Name(),
              "Far");
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 6}, 0.1f, LayerMask().With(Layers::Default)).size(), 0u);
}

TEST_F(PhysicsQueryTest, QueriesSeeThisFramesMovesSizesAndParents) {
    const auto body = Crate({50, 0, 0});
    const auto limb = Box("Limb", {0, 0, 5}, Vec3(1));
    EXPECT_EQ(Physics::CastRay({}).transform, &limb->GetTransform());

    limb->GetTransform().SetParent(body->GetTransform());
    body->GetTransform().Translate({0, 0, 10});
    limb->GetComponent<BoxCollider>()->SetSize(Vec3(4));
    const Hit hit = Physics::CastRay({});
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
        const Hit hit = Physics::CastRay({{place.x - 20, 50, place.y - 20}, Axis::Down});
        EXPECT_NEAR(hit.point.y, 1 + data->HeightAt(place), 0.001f);
        EXPECT_GT(hit.normal.y, 0.3f);
    }
    EXPECT_EQ(data->HeightAt({30, 10}), 0.0f);
    EXPECT_EQ(data->GetAlphaMaps().At(5, 5, 0), 1.0f);
    EXPECT_EQ(data->GetAlphaMaps().At(5, 30, 1), 1.0f);
    EXPECT_EQ(data->GetAlphaMaps().At(30, 10, 2), 1.0f);
    EXPECT_THROW(data->GetAlphaMaps().At(40, 0, 0), std::out_of_range);

    const auto crate = Crate({10, 30, -10}, 0.4f);
    Run(5);
    EXPECT_NEAR(crate->Position().y, 1.2f, 0.03f);
}
