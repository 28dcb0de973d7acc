/*
 * Builds meshes from short JSON descriptions and checks the geometry, colours, blend shapes and
 * error messages that come out. The fixture wraps a list of parts in a mesh asset with a fresh
 * name, writes it and loads it through the asset system. Helpers then reduce the mesh to a volume
 * or a set of colours, which the tests compare with values worked out by hand. Tests of included
 * meshes first write the assets that they refer to by name.
 */
#include "engine/rendering/Mesh.h"
#include "support/WorldTest.h"

#include <set>

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class ModellingTest : public WorldTest {
protected:
    /// A mesh of those parts; `members` are further fields, each followed by a comma.
    const Mesh& Make(std::string_view parts, std::string_view members = "") {
        // The number grows even when loading fails, so a later mesh never reuses a name. Tests
        // that need the name in advance use count + 1.
        const std::string path = fmt::format("Model{}", ++count);
        WriteAsset(path, fmt::format("{{ \"$type\": \"Mesh\", {}\n\"parts\": [{}] }}", members, parts));
        return *Assets::Load<Mesh>(path);
    }

    int count = 0;
};

/// Right only for a closed surface that faces outwards. Measuring from an odd point makes any hole show.
float VolumeOf(const Mesh& mesh) {
    const auto corner = [&](std::size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position - Vec3(7, 5, 3); };
    float volume = 0.0f;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        // Adds the signed volume of the tetrahedron between the odd point and the triangle. On a
        // closed surface the point cancels out; a triangle facing inwards counts with the wrong
        // sign.
        volume += Dot(corner(i), Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 6.0f;
    }
    return volume;
}

// Gives the distinct vertex colours as lower-case hex without alpha. A zero normal, the default,
// takes in every vertex; another one limits the set to faces pointing that way.
std::set<std::string> ColorsOf(const Mesh& mesh, Vec3 normal = {}) {
    std::set<std::string> colors;
    for (const MeshVertex& vertex : mesh.Vertices()) {
        if (IsZero(normal) || Approximately(vertex.normal, normal)) {
            colors.insert(fmt::format("{:02x}{:02x}{:02x}", vertex.color.r, vertex.color.g, vertex.color.b));
        }
    }
    return colors;
}

TEST_F(ModellingTest, ShapesAreClosedAndFaceOutwards) {
    // Volumes and counts follow from the shape. A cylinder with 4 sides stands on a square whose
    // corners are 1 from the centre, so its area is 2 and its volume 2 * 3 = 6, with 4 * 2 side
    // and 2 * 2 cap triangles. The bevelled box has 6 * 2 for faces, 12 * 2 for edges and 8 for
    // corners, 44 in all. The L-shaped outline is given in both directions, and negative scale and
    // mirroring must not turn a surface inside out.
    const struct {
        const char* part;
        float volume;
        int triangles;
    } cases[] = {
        {R"({"box": [1, 2, 3]})", 6.0f, 12},
        {R"({"box": 2, "bevel": 0.5})", 6.0f - 1.0f / 3.0f, 44},
        {R"({"box": 3, "taper": 0})", 9.0f, 10},
        {R"({"box": 1, "scale": [-1, 1, 1], "at": [2, 0, 0], "mirror": "x"})", 2.0f, 24},
        {R"({"cylinder": [1, 3], "sides": 4, "axis": "x"})", 6.0f, 12},
        {R"({"cone": [1, 3], "sides": 4, "axis": "-y"})", 2.0f, 6},
        {R"({"sphere": 1, "sides": 4, "rings": 2})", 4.0f / 3.0f, 8},
        {R"({"blob": 1})", 2.536f, 20},
        {R"({"lathe": [[1, 2], [1, 0]], "sides": 4})", 4.0f, 12},
        {R"({"lathe": [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], "sides": 4})", 6.0f, 32},
        {R"({"extrude": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "depth": 2})", 6.0f, 20},
        {R"({"extrude": [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], "depth": 2, "axis": "x"})", 6.0f, 20},
        {R"({"extrude": [[0, 0], [2, 0], [2, 2], [0, 2]], "depth": 2, "bevel": 0.5, "axis": "y"})", 19.0f / 3.0f, 28},
        {R"({"tube": [[0, 0, 0], [0, 4, 0], [4, 4, 0]], "radius": 1, "sides": 4})", 16.0f, 20},
    };
    for (const auto& [part, volume, triangles] : cases) {
        const Mesh& mesh = Make(part);
        EXPECT_NEAR(VolumeOf(mesh), volume, 0.01f) << part;
        EXPECT_EQ(mesh.TriangleCount(), triangles) << part;
    }
}

TEST_F(ModellingTest, PartsLandWhereTheNotationSays) {
    // The bounds can be traced by hand. In the first case "on" sets the foot of the box at height
    // 1 and the turn goes about that point, so the 4 of height become z from 0 to 4. In the ring,
    // two boxes stand 5 from the centre at 0 and 90 degrees with their long side pointing
    // outwards, which reaches 5 + 2 = 7 in x and z.
    const struct {
        const char* part;
        Vec3 min;
        Vec3 max;
    } cases[] = {
        {R"({"box": [2, 4, 2], "on": [0, 1, 0], "rotate": [90, 0, 0]})", {-1, 0, 0}, {1, 2, 4}},
        {R"({"lathe": [[0, 0], [0.001, 1], [0, 2]], "axis": "x"})", {0, 0, 0}, {2, 0, 0}},
        {R"({"lathe": [[0, 0], [0.001, 1], [0, 2]], "axis": "back"})", {0, 0, -2}, {0, 0, 0}},
        {R"({"extrude": [[0, 0], [3, 0], [0, 1]], "depth": 2, "axis": "x"})", {-1, 0, 0}, {1, 1, 3}},
        {R"({"box": 2, "taper": 0.5, "lean": [0, 2]})", {-1, -1, -1}, {1, 1, 2.5f}},
        {R"({"box": 2, "repeat": [3, 1, 2], "step": 4})", {-1, -1, -1}, {9, 1, 5}},
        {R"({"box": [2, 2, 4], "ring": {"count": 2, "radius": 5, "arc": 90}})", {-1, -1, -1}, {7, 1, 7}},
        {R"({"parts": [{"box": 2, "at": [[3, 0, 0], [0, 3, 0]]}], "scale": 2, "at": [0, 0, 2]})",
         {-2, -2, 0},
         {8, 8, 4}},
    };
    for (const auto& [part, min, max] : cases) {
        const Bounds bounds = Make(part).GetBounds();
        EXPECT_THAT(bounds.min, IsNear(min, 0.01f)) << part;
        EXPECT_THAT(bounds.max, IsNear(max, 0.01f)) << part;
    }
}

TEST_F(ModellingTest, RandomnessIsRepeatableAndOpensNoCracks) {
    const auto rock = [&](int seed) -> const Mesh& {
        return Make(fmt::format(R"({{"sphere": 1, "rough": 0.1, "seed": {}}})", seed));
    };
    EXPECT_EQ(rock(1).GetBounds().max, rock(1).GetBounds().max);
    EXPECT_NE(rock(1).GetBounds().max, rock(2).GetBounds().max);

    std::set<std::array<int, 3>> corners;
    for (const MeshVertex& vertex : rock(3).Vertices()) {
        // Rounding to steps of 0.002 merges vertices that share a corner. If roughness moved them
        // apart, there would be more than the 34 corners of 4 rings of 8 and two poles.
        const Vec3 p = vertex.position * 500.0f;
        corners.insert({RoundToInt(p.x), RoundToInt(p.y), RoundToInt(p.z)});
    }
    EXPECT_EQ(corners.size(), 8 * 4 + 2);

    const Mesh& crowded = Make(R"({"quad": 0.01, "scatter": {"count": 50, "size": [10, 0, 0], "spacing": 4}})");
    // With 4 between them at most three quads fit into a length of 10, however many are asked for,
    // and a quad is two triangles.
    EXPECT_THAT(crowded.TriangleCount(), testing::AnyOf(4, 6));
    EXPECT_LE(crowded.GetBounds().Size().x, 10.01f);
}

TEST_F(ModellingTest, AnIncludedMeshTakesTheColoursImposedOnIt) {
    WriteAsset("Shared", R"({"$type": "Palette", "colors": {"wall": "#800000"}})");
    WriteAsset("House", R"({"$type": "Mesh", "palette": ["Shared", {"trim": "wall*0.5"}],
        "parts": [{"box": 1, "color": "wall", "faces": {"top": "trim"}, "hide": "bottom"}]})");
    // This "wall" belongs to the block's own parts; the house inside keeps its red, as the first
    // check shows.
    WriteAsset("Block", R"({"$type": "Mesh", "palette": {"wall": "#ffffff"}, "parts": [{"mesh": "House"}]})");
    using Colors = std::set<std::string>;

    EXPECT_EQ(ColorsOf(Make(R"({"mesh": "Block"})")), (Colors{"800000", "400000"}));
    const Mesh& street =
        Make(R"({"mesh": "Block", "repeat": 20, "step": 2, "palette": {"wall": ["#008000", "#000080"]}})");
    // The tops use "trim", which is worked out again from the imposed wall: half of 008000 is
    // 004000. Both colours turn up because copies choose separately.
    EXPECT_EQ(ColorsOf(street, Axis::Up), (Colors{"004000", "000040"}));
    // A box without its bottom has 10 triangles.
    EXPECT_EQ(street.TriangleCount(), 20 * 10);
}

TEST_F(ModellingTest, ALayeredMeshDrawsItsTopLayerFirst) {
    constexpr std::string_view Road = R"({"quad": [4, 4], "cells": [2, 1]}, {"quad": [1, 4], "at": [0, 0.01, 0]})";
    const Mesh& plain = Make(Road);
    const Mesh& layered = Make(Road, R"("layered": true,)");
    const auto triangle = [](const Mesh& mesh, int i) {
        std::array<Vec3, 3> corners;
        for (int corner = 0; corner < 3; ++corner) {
            corners[corner] = mesh.Vertices()[mesh.Indices()[i * 3 + corner]].position;
        }
        return corners;
    };
    ASSERT_EQ(layered.TriangleCount(), 6);
    for (int i = 0; i < 6; ++i) {
        // The same triangles in the opposite order, each still facing up.
        const auto corners = triangle(layered, i);
        EXPECT_EQ(corners, triangle(plain, 5 - i));
        EXPECT_GT(Cross(corners[1] - corners[0], corners[2] - corners[0]).y, 0.0f);
        // The strip lies at 0.01 and the ground at 0, so 0.005 tells them apart; the strip's two
        // triangles are 0 and 1.
        EXPECT_EQ(corners[0].y > 0.005f, i < 2) << "the top layer comes first";
    }
}

TEST_F(ModellingTest, BlendShapesFollowTheirPartThroughGroupsAndMirrors) {
    const Mesh& mesh = Make(R"({"rotate": [0, 90, 0], "mirror": "x", "parts": [
                                  {"quad": 1, "at": [0, 0, 2], "blend": {"gape": {"move": [0, 0, 1]}}}]},
                               {"quad": 1, "blend": {"blink": {"rotate": [90, 0, 0]}}})",
                            R"("blendShapes": ["blink", "gape"],)");
    const BlendShape& gape = mesh.BlendShapes().at(mesh.FindBlendShape("gape"));
    // Vertices 0 to 3 are the first quad, 4 to 7 its mirror image and 8 onwards the second part.
    // The group's quarter turn takes the forward move to the right, and the mirror takes it to the
    // left.
    EXPECT_THAT(gape.positionOffsets[0], IsNear(Axis::Right, 1e-4f));
    EXPECT_THAT(gape.positionOffsets[4], IsNear(Axis::Left, 1e-4f));
    EXPECT_EQ(gape.positionOffsets[8], Vec3());
    EXPECT_THAT(mesh.Vertices()[8].normal + mesh.BlendShapes()[0].normalOffsets[8], IsNear(Axis::Forward, 1e-4f));
    // The bounds allow for the shape at full strength: 2 for the place, 0.5 for half the quad and
    // 1 for the move.
    EXPECT_NEAR(mesh.GetBounds().max.x, 3.5f, 1e-4f);
}

TEST_F(ModellingTest, MistakesNameTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"box": 1, "colour": "#ffffff"})", "colour"},
        {R"({"box": 1, "color": "mauve"})", "mauve"},
        {R"({"box": 1, "cone": 1})", "exactly one"},
        {R"({"box": [1, 0, 1]})", "above 0"},
        {R"({"cylinder": 1, "sides": 2})", "\"sides\" expects a count"},
        {R"({"sphere": 1, "rings": -1})", "\"rings\" expects a count"},
        {R"({"box": 1, "repeat": 3})", "step"},
        {R"({"box": 1, "repeat": [900, 900, 900], "step": 1})", "too many"},
        {R"({"extrude": [[0, 0], [2, 1], [2, 0], [0, 2]], "depth": 1})", "cross itself"},
        {R"({"box": 1, "blend": {"smile": {}}})", "smile"},
        {R"({"mesh": "Nowhere"})", "Nowhere"},
    };
    for (const auto& [part, problem] : cases) {
        // Read before Make raises the count, so this is the name that Make is about to use.
        const std::string place = fmt::format("Model{}.json:2", count + 1);
        EXPECT_THAT([&] { Make(part); }, ThrowsMessage<DataError>(AllOf(HasSubstr(place), HasSubstr(problem))));
    }
    // The mesh names itself as its part, and loading has to end in an error instead of recursing.
    EXPECT_THROW(Make(fmt::format(R"({{"mesh": "Model{}"}})", count + 1)), DataError);
}

} // namespace
