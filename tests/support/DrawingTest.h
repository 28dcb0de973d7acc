#pragma once

#include "engine/platform/Window.h"
#include "engine/rendering/Graphics.h"
#include "support/WorldTest.h"

/// A world that can really be drawn, into an offscreen window. Steps draw nothing; `Draw` does.
class DrawingTest : public WorldTest {
protected:
    explicit DrawingTest(engine::PixelSize size = {240, 320}, Shipped shipped = Shipped::ProjectFolder);

    /// Runs a frame and reads its pixels. If GRAVELHORN_SCREENSHOTS names a folder, the picture is also saved there
    /// under the test's name.
    const engine::Screenshot& Draw();
    /// The colour that the last `Draw` gave a screen point.
    engine::Color PixelAt(engine::Vec2 screenPoint) const;
    /// The colour that it gave the place where the main camera sees a point of the world.
    engine::Color PixelOf(engine::Vec3 worldPoint) const;

    engine::Window& GetWindow() { return window; }

private:
    engine::Window window;
    engine::Screenshot frame;
    int drawCount = 0;
};

/// 0..1.
float Brightness(const engine::Color& color);

/// `EXPECT_THAT(PixelAt({10, 10}), LooksLike(Color::Red))`. Alpha is ignored.
testing::Matcher<engine::Color> LooksLike(engine::Color expected, float tolerance = 0.03f);
