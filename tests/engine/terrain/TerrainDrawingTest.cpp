/*
 * Draws a flat terrain with two layers from straight above and compares two pixels, first with the
 * terrain enabled and then without it. Green covers the ground, and red is painted over it in one
 * circle.
 */
#include "engine/terrain/Terrain.h"
#include "support/DrawingTest.h"

using namespace engine;
using TerrainDrawingTest = DrawingTest;

TEST_F(TerrainDrawingTest, EachLayerShowsWhereItIsPaintedUntilTheTerrainIsDisabled) {
    for (const char* color : {"red", "green"}) {
        WriteAsset(fmt::format("{}.svg", color),
                   fmt::format(R"(<svg width="4" height="4"><rect width="4" height="4" fill="{}"/></svg>)", color));
    }
    LoadScene(R"([
        {"tag": "MainCamera", "position": [10, 25, 10], "rotation": [90, 0, 0], "components": {"Camera": {}}},
        {"name": "Ground", "components": {"Terrain": {"data": {"size": 20, "layers": [
            {"diffuseTexture": "green"}, {"diffuseTexture": "red", "areas": [{"at": [14, 6], "radius": 3}]}]}}}}])");
    Draw();
    const Color painted = PixelOf({14, 0, 6});
    // Swapping x and z of the painted spot gives this bare one, so mixed-up axes would fail. Both
    // lie equally far from the camera's axis at (10, 10).
    const Color bare = PixelOf({6, 0, 14});
    EXPECT_GT(painted.r, painted.g + 0.1f);
    EXPECT_GT(bare.g, bare.r + 0.1f);

    Get<Terrain>("Ground")->SetEnabled(false);
    Draw();
    EXPECT_NEAR(PixelOf({14, 0, 6}).r, PixelOf({6, 0, 14}).r, 0.1f);
}
