/*
 * Loads pictures from SVG and PNG assets and checks their size, settings and pixels, and that
 * faulty files are refused. One small SVG with a red upper half serves both as an asset and as a
 * picture made directly from text.
 */
#include "engine/rendering/Texture.h"

#include "support/WorldTest.h"

#include <fstream>

using namespace engine;

namespace {

using TextureTest = WorldTest;

// The view box is twice the size in pixels, so the drawing is halved. "stroke-width" comes first
// and must not be taken for "width".
constexpr std::string_view RedTop = R"(<svg stroke-width="3" width="8px" height="4" viewBox="0 0 16 8"
    data-border="1 2 3 4" data-wrap="Repeat"><rect width="16" height="4" fill="#ff0000"/></svg>)";

TEST_F(TextureTest, AnSvgIsUprightAndHasNoDarkFringe) {
    WriteAsset("Flag.svg", RedTop);
    const Ref<Texture> flag = Assets::Load<Texture>("Flag");
    EXPECT_EQ(flag->Size(), Vec2(8, 4));
    EXPECT_EQ(flag->Border(), Vec4(1, 2, 3, 4));
    // Rows run from the bottom up, so the last pixel is in the red half. The first is fully
    // transparent yet still red, which keeps filtering from blending in black at the edge.
    EXPECT_EQ(flag->ReadPixels().back(), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(flag->ReadPixels().front(), (Color32{255, 0, 0, 0}));
}

TEST_F(TextureTest, APictureSurvivesAPngFileAndCanBeGivenOtherSettings) {
    const TemporaryFolder scratch;
    const std::filesystem::path file = scratch.Path() / "Flag.png";
    const auto flag = Texture::FromSvg(RedTop);
    flag->SavePng(file);
    std::ifstream stream(file, std::ios::binary);
    WriteAsset("Flag.png", std::string(std::istreambuf_iterator<char>(stream), {}));
    WriteAsset("Sliced", R"({"$type": "Texture", "image": "Flag", "border": 2})");

    const Ref<Texture> sliced = Assets::Load<Texture>("Sliced");
    EXPECT_EQ(sliced->Border(), Vec4(2));
    // Equality covers the colour of transparent pixels too, so saving must not blacken them.
    EXPECT_EQ(sliced->ReadPixels(), flag->ReadPixels());
}

TEST_F(TextureTest, FaultyFilesAreRefusedByName) {
    const std::pair<std::string, const char*> cases[] = {{"Sizeless.svg", "<svg></svg>"},
                                                         {"Huge.svg", R"(<svg viewBox="0 0 90000 1"/>)"},
                                                         {"Wrapped.svg", R"(<svg viewBox="0 0 1 1" data-wrap="No"/>)"},
                                                         {"Short.png", "\x89PNG"}};
    for (const auto& [file, bytes] : cases) {
        WriteAsset(file, bytes);
        // Assets are asked for without their extension, but the message has to give the full file
        // name.
        EXPECT_THAT([&] { Assets::Load<Texture>(file.substr(0, file.find('.'))); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(file)));
    }
}

} // namespace
