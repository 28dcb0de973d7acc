/*
 * Gives a test an offscreen window, steps the world and captures what it draws, and offers ways to
 * read and compare pixels. The readers use the last captured frame, so Draw has to come before
 * them, and the next Draw replaces the frame it returned.
 */
#include "support/DrawingTest.h"

#include "engine/rendering/Camera.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>

using namespace engine;

namespace {

/// Closing a window unloads the graphics driver. The leak checker would then take the driver's globals for leaks, and
/// could not tell whose they are.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    // Opened after the walk, because dlopen called from inside it could deadlock on the loader's
    // lock. RTLD_NOLOAD loads nothing new and lets the call just add the flag that keeps a library
    // in memory.
    for (const std::string& name : names) {
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace

DrawingTest::DrawingTest(PixelSize size, Shipped shipped)
    : WorldTest(shipped), window({.size = size, .offscreen = true}) {
    // Runs after the window is made, so that the libraries loaded for it are among those kept.
    KeepLibrariesLoaded();
    Graphics::SetDrawing(false);
}

const Screenshot& DrawingTest::Draw() {
    Step();
    frame = Graphics::Capture();
    if (const char* folder = std::getenv("GRAVELHORN_SCREENSHOTS")) {
        const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
        frame.SavePng(std::filesystem::path(folder) / fmt::format("{}-{}.png", test, ++drawCount));
    }
    return frame;
}

Color DrawingTest::PixelAt(Vec2 screenPoint) const {
    return frame.At(FloorToInt(screenPoint.x), FloorToInt(screenPoint.y));
}

Color DrawingTest::PixelOf(Vec3 worldPoint) const {
    // The point goes through the camera as it stands now, so moving the camera after Draw would
    // pick another pixel.
    return PixelAt(Vec2(Camera::Main()->WorldToScreen(worldPoint)));
}

float Brightness(const Color& color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

testing::Matcher<Color> LooksLike(Color expected, float tolerance) {
    using testing::Field;
    using testing::FloatNear;
    // Alpha is not compared.
    return testing::AllOf(Field("red", &Color::r, FloatNear(expected.r, tolerance)),
                          Field("green", &Color::g, FloatNear(expected.g, tolerance)),
                          Field("blue", &Color::b, FloatNear(expected.b, tolerance)));
}
