/*
 * Spawns particle systems, lines and trails from JSON, runs them for set times and checks counts,
 * bounds and triangles. Particle counts follow from rate, lifetime and duration, so most tests
 * choose a lifetime that isolates one of these. Drawing is checked through the triangle lists that
 * a renderer builds for a fixed camera, without an image.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Ribbon.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class EffectsTest : public WorldTest {
protected:
    Ref<ParticleSystem> Emitter(std::string_view fields, std::string_view childFields = "") {
        const std::string child =
            childFields.empty()
                ? ""
                : fmt::format(R"({{"name": "Child", "components": {{"ParticleSystem": {{{}}}}}}})", childFields);
        // Doubled braces are literal braces to fmt. With no child fields the list of children
        // stays empty.
        return Spawn(fmt::format(R"({{"components": {{"ParticleSystem": {{{}}}}}, "children": [{}]}})", fields, child))
            ->GetComponent<ParticleSystem>();
    }

    /// What a camera at z = -10, looking forward, is given to draw.
    static TriangleList Draw(TriangleRenderer& renderer) {
        TriangleList triangles;
        renderer.BuildTriangles({{0, 0, -10}, Axis::Right, Axis::Up, Axis::Forward}, triangles);
        return triangles;
    }
};

TEST_F(EffectsTest, ASystemEndsOnceWhenItsLastDescendantHas) {
    // The parent's particles are gone after 0.2 s, but the child waits 0.5 s and its particle
    // lives another 0.5 s. The whole therefore ends at about 1.0 s, between the checks at 0.9 and
    // 1.1 s.
    const auto system = Emitter(R"("playOnEnable": false, "burst": 3, "lifetime": 0.2, "stopAction": "Destroy")",
                                R"("delay": 0.5, "burst": 1, "lifetime": 0.5)");
    int ends = 0;
    system->OnStopped.Add(system.Get(), [&] { ++ends; });
    Run(1.0f);
    EXPECT_FALSE(Get<ParticleSystem>("Child")->IsPlaying());

    // Draws from a copy, so the shared generator does not advance. The comparison at the end shows
    // that effects leave the game's random sequence as it was.
    const float nextDraw = RandomGenerator(Random()).Value();
    system->Play();
    Run(0.9f);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(ends, 0);
    Run(0.2f);
    EXPECT_EQ(ends, 1);
    // The stop action has destroyed the object, which empties the reference.
    EXPECT_FALSE(system);
    EXPECT_EQ(Random().Value(), nextDraw);
}

TEST_F(EffectsTest, EmissionDoesNotDependOnTheFrameRate) {
    // A rate of 21 over 0.5 s gives 10.5, so 10 whole particles. The delay shifts emission without
    // shortening it, and 2 more come from the burst. The loop of 0.45 s bursts at 0, 0.45 and 0.9
    // s, which makes 6 by 1.1 s.
    const std::pair<const char*, int> cases[] = {
        {R"("rate": 21, "duration": 0.5)", 10},
        {R"("rate": 21, "duration": 0.5, "delay": 0.3, "burst": 2)", 12},
        {R"("burst": 2, "duration": 0.45, "loop": true)", 6},
        {R"("rate": 1000, "loop": true, "maxParticles": 7)", 7},
    };
    for (const float seconds : {1.0f / 144.0f, 0.1f}) {
        frameTime = seconds;
        for (const auto& [fields, expected] : cases) {
            // A lifetime beyond the run means that the living particles are those emitted.
            const auto system = Emitter(fmt::format(R"("lifetime": 9, {})", fields));
            Run(1.1f);
            EXPECT_EQ(system->Particles().size(), expected) << fields;
        }
    }
}

TEST_F(EffectsTest, StoppingLetsParticlesLiveAndDeactivatingDropsThem) {
    const auto system = Emitter(R"("rate": 60, "loop": true, "prewarm": true, "lifetime": 0.5)");
    Step();
    // 60 a second, each living 0.5 s, settle at 30. Prewarming has to reach that number in the
    // first frame.
    EXPECT_NEAR(system->Particles().size(), 30, 2);
    system->GetObject().SetActive(false);
    system->Play();
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(system->HasTriangles());

    system->GetObject().SetActive(true);
    Step();
    system->Stop();
    Run(0.25f);
    // Half a lifetime after the stop, the older half has died.
    EXPECT_NEAR(system->Particles().size(), 15, 2);
    EXPECT_TRUE(RunUntil([&] { return !system->IsPlaying(); }, 0.3f));
}

TEST_F(EffectsTest, OnlyLocalParticlesFollowTheirEmitter) {
    const auto system = Emitter(R"("burst": 1, "speed": 0, "local": true)", R"("burst": 1, "speed": 0)");
    system->GetTransform().SetPosition({1, 0, 0});
    Step();
    // No step follows this move: local particles take the new place at once, while the child's
    // particle stays at x = 1, where it was born.
    system->GetTransform().SetPosition({5, 0, 0});
    EXPECT_THAT(system->WorldBounds().Center(), IsNear(Vec3(5, 0, 0), 1e-3f));
    EXPECT_THAT(Get<ParticleSystem>("Child")->WorldBounds().Center(), IsNear(Vec3(1, 0, 0), 1e-3f));
}

TEST_F(EffectsTest, EveryLookDrawsWithinItsBoundsAndRestsOnTheFloor) {
    for (const char* look : {"Glow", "Disc", "Star", "Ring", "Square", "Chunk", "Puff"}) {
        for (const char* facing : {"Camera", "Motion", "Emitter", "Tumble"}) {
            // Gravity and floor are chosen so that even a particle shot straight up at speed 8
            // comes down to -1 after about 0.64 s, well within the two seconds run below.
            const auto system = Emitter(fmt::format(R"("look": "{}", "facing": "{}", "burst": 1, "shape": "Sphere",
                "speed": 8, "lifetime": 9, "gravity": 30, "floor": -1)",
                                                    look, facing));
            Step(3);
            const TriangleList triangles = Draw(*system);
            EXPECT_FALSE(triangles.indices.empty()) << look;
            for (const std::uint32_t index : triangles.indices) {
                // Using at() also turns an index beyond the vertices into a failure.
                ASSERT_TRUE(system->WorldBounds().Contains(triangles.vertices.at(index).position)) << look << facing;
            }
            Run(2.0f);
            EXPECT_NEAR(system->Particles()[0].position.y, -1.0f, 0.01f);
        }
    }
}

TEST_F(EffectsTest, ALineTurnsItsWidthToTheCamera) {
    const auto line =
        Spawn(R"({"components": {"LineRenderer": {"startWidth": 2, "endWidth": 0, "endColor": "#ff000000"}}})")
            ->GetComponent<LineRenderer>();
    line->SetEnds({0, 0, 0}, {4, 0, 0});
    const std::vector<TriangleVertex> corners = Draw(*line).vertices;
    ASSERT_EQ(corners.size(), 4);
    // The line runs along X and the camera looks along Z, so the width of 2 must show along Y.
    EXPECT_EQ(glm::abs(corners[0].position - corners[1].position), Vec3(0, 2, 0));
    // With an end width of 0 the last corners meet in the end point itself.
    EXPECT_EQ(corners[3].position, Vec3(4, 0, 0));
    EXPECT_EQ(corners[3].color, Color::Red.WithAlpha(0));
}

TEST_F(EffectsTest, ATrailReachesBackByItsTimeAndLeavesNoStreakOnceCleared) {
    // Zero widths leave the bare path in the bounds.
    const auto trail =
        Spawn(R"({"components": {"TrailRenderer": {"time": 0.5, "spacing": 1, "startWidth": 0, "endWidth": 0}}})")
            ->GetComponent<TrailRenderer>();
    for (int i = 0; i < 60; ++i) {
        trail->GetTransform().Translate(Axis::Right * 10.0f * frameTime);
        Step();
    }
    // At 10 units a second, 0.5 s of trail is 5 units.
    EXPECT_NEAR(trail->WorldBounds().min.x, 5.0f, 0.01f);
    EXPECT_NEAR(trail->WorldBounds().max.x, 10.0f, 0.01f);

    trail->Clear();
    // If old points had survived, this jump would draw a band from the old place to x = 50.
    trail->GetTransform().SetPosition({50, 0, 0});
    Step(3);
    EXPECT_TRUE(Draw(*trail).indices.empty());
}

} // namespace
