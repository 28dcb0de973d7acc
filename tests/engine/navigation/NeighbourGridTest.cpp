/*
 * Compares a grid search for nearest neighbours with a plain search through every point. Generated
 * layouts, crowded, sparse and far from the origin, go through both with several cell sizes, and
 * index and distance must agree exactly. Further tests give the grid centres and ranges that are
 * infinite, not a number or huge, and build it twice to see that old points are gone.
 */
#include "engine/navigation/NeighbourGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

using namespace engine;
using Neighbour = NeighbourGrid::Neighbour;

namespace {

// The name appears in failure messages, and the range is the search radius used for these points.
struct Scene {
    const char* name;
    std::vector<Vec3> points;
    float range;
};

std::vector<Vec3> Lattice(int side, float spacing) {
    std::vector<Vec3> points;
    for (int i = 0; i < side * side; ++i) {
        // Row by row along x, so the index is row * side + column.
        points.emplace_back(static_cast<float>(i % side) * spacing, 0.0f, static_cast<float>(i / side) * spacing);
    }
    return points;
}

std::vector<Vec3> Scatter(int count, Vec3 low, Vec3 high, unsigned seed) {
    // A fixed seed makes runs repeatable. Another standard library may spread the points
    // differently, which does no harm because the expected result is computed from the same
    // points.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(low.x, high.x);
    std::uniform_real_distribution<float> z(low.z, high.z);
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        points.emplace_back(x(random), 0.0f, z(random));
    }
    return points;
}

/// What a search of every point would find.
std::vector<Neighbour> Expected(const std::vector<Vec3>& points, int centre, float range, int room,
                                const auto& accept) {
    std::vector<Neighbour> all;
    for (int i = 0; i < std::ssize(points); ++i) {
        const float dx = points[centre].x - points[i].x;
        const float dz = points[centre].z - points[i].z;
        // A point exactly at the range counts as inside. Height plays no part in the distance.
        if (dx * dx + dz * dz <= range * range && accept(i)) {
            all.push_back({i, dx * dx + dz * dz});
        }
    }
    std::ranges::sort(all, [](const Neighbour& a, const Neighbour& b) {
        // Equal distances are ordered by index. Without this rule the result on a lattice would be
        // ambiguous and could not be compared one by one.
        return std::tie(a.distanceSquared, a.index) < std::tie(b.distanceSquared, b.index);
    });
    all.resize(std::min<std::size_t>(all.size(), room));
    return all;
}

TEST(NeighbourGridTest, FindsTheNearestThatItAcceptsAsASearchOfEveryPointWould) {
    std::vector<Vec3> clusters = Scatter(150, {-3000, 0, -3000}, {3000, 0, 3000}, 1);
    for (const Vec3& point : Scatter(150, {-4, 0, -4}, {4, 0, 4}, 2)) {
        // So far out a float moves in steps of 0.0625 in x and 0.125 in z, so points of the
        // cluster snap together and distances often tie.
        clusters.push_back(point + Vec3(-1e6f, 0, 2e6f));
    }
    const std::vector<Scene> scenes{
        {"a lattice, where many are as near as each other", Lattice(20, 0.5f), 1.2f},
        {"a pressed scatter, with more in range than are kept", Scatter(600, {-6, 0, -6}, {6, 0, 6}, 3), 2.75f},
        {"a sparse scatter, where most have nobody in range", Scatter(300, {-200, 0, -200}, {200, 0, 200}, 4), 2.75f},
        {"lone points and a cluster far from the origin", clusters, 3.0f},
    };
    // The ranges span several of the smallest cells but less than one of the largest.
    for (const float cellSize : {0.7f, 1.8f, 5.0f}) {
        // One grid serves all scenes in turn, so each build has to replace the one before.
        NeighbourGrid grid(cellSize);
        for (const Scene& scene : scenes) {
            grid.Build(scene.points);
            for (int centre = 0; centre < std::ssize(scene.points); ++centre) {
                // Leaves out the centre itself and about one point in seven. A refused point must
                // not take up room that an accepted one farther away should get.
                const auto accept = [centre](int other) { return other != centre && other % 7 != 3; };
                for (const int room : {1, 6}) {
                    std::vector<Neighbour> found(room);
                    // The search fills the front of the buffer and returns how many it found; the
                    // rest is cut off before comparing.
                    found.resize(grid.Nearest(scene.points[centre], scene.range, accept, found));
                    const std::vector<Neighbour> expected = Expected(scene.points, centre, scene.range, room, accept);
                    ASSERT_EQ(found.size(), expected.size()) << scene.name << ", cell " << cellSize << ", " << centre;
                    for (std::size_t i = 0; i < found.size(); ++i) {
                        ASSERT_EQ(found[i].index, expected[i].index) << scene.name << ", cell " << cellSize;
                        ASSERT_EQ(found[i].distanceSquared, expected[i].distanceSquared) << scene.name;
                    }
                }
            }
        }
    }
}

TEST(NeighbourGridTest, ACentreOrRangeOutOfAllReasonEndsTheSearch) {
    std::vector<Vec3> points = Lattice(10, 1.0f);
    points.emplace_back(1e9f, 0.0f, -1e9f);
    // Floats near 1e9 are 64 apart, so adding 1 changes nothing and this point coincides with the
    // one before. They are numbers 100 and 101, after the lattice's 100 points, and the tie falls
    // to the lower index.
    points.emplace_back(1e9f + 1.0f, 0.0f, -1e9f);
    NeighbourGrid grid(1.8f);
    grid.Build(points);
    std::vector<Neighbour> found(6);
    const auto all = [](int) { return true; };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(grid.Nearest({nan, 0, 0}, 3.0f, all, found), 0);
    EXPECT_EQ(grid.Nearest({infinity, 0, 0}, 3.0f, all, found), 0);
    EXPECT_EQ(grid.Nearest({0, 0, 0}, nan, all, found), 0);
    // An infinite range is valid and fills all the room, while one that is not a number finds
    // nothing.
    EXPECT_EQ(grid.Nearest({0, 0, 0}, infinity, all, found), 6);
    ASSERT_EQ(grid.Nearest({1e9f, 0, -1e9f}, 3.0f, all, found), 2);
    EXPECT_EQ(found[0].index, 100);
    EXPECT_EQ(found[1].index, 101);
    // The square of 1e30 overflows a float to infinity, and the nearest must still come first.
    ASSERT_EQ(grid.Nearest({0, 0, 0}, 1e30f, all, found), 6);
    EXPECT_EQ(found[0].index, 0);
}

TEST(NeighbourGridTest, ABuildForgetsThePointsBefore) {
    NeighbourGrid grid(1.0f);
    grid.Build(Lattice(10, 0.3f));
    grid.Build(std::vector<Vec3>{{5, 0, 5}});
    std::vector<Neighbour> found(6);
    // The old lattice had a point right here; the new one is about 7.07 away, beyond the range.
    EXPECT_EQ(grid.Nearest({0, 0, 0}, 3.0f, [](int) { return true; }, found), 0);
    ASSERT_EQ(grid.Nearest({5, 0, 6}, 3.0f, [](int) { return true; }, found), 1);
    // Numbering starts again at 0 with the new points.
    EXPECT_EQ(found[0].index, 0);
    EXPECT_FLOAT_EQ(found[0].distanceSquared, 1.0f);
}

} // namespace
