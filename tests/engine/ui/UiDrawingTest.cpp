/*
 * Draws small canvases and checks the resulting pixels. A test describes its widgets as JSON, Show
 * puts them on a blue canvas and draws a frame, and Covered measures the box that a colour
 * occupies. Later changes to a widget become visible only after another Draw. Coordinates start at
 * the bottom left, with y pointing up.
 */
#include "engine/input/InputFeed.h"
#include "engine/math/Rects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/DrawingTest.h"

using namespace engine;

namespace {

/// One unit is one pixel of a 200 x 200 screen, on a blue ground.
class UiDrawingTest : public DrawingTest {
protected:
    UiDrawingTest() : DrawingTest({200, 200}, Shipped::Everything) {}

    void Show(std::string_view children) {
        Spawn(fmt::format(R"({{"components": {{"Canvas": {{"scaling": "Pixels"}}, "Image": {{"color": "#0000ff"}}}},
                              "children": [{}]}})",
                          children));
        Draw();
    }

    /// The box around the pixels of that colour.
    Rect Covered(Color color) const {
        // The box starts inside out, so the first matching pixel sets both corners. Without a
        // match it stays that way and equals no real rectangle.
        Vec2 min(Infinity);
        Vec2 max(-Infinity);
        for (int i = 0; i < 200 * 200; ++i) {
            // The tolerance absorbs small rounding differences but leaves out blended edge pixels:
            // half red on blue is about 0.7 away from pure red.
            if (const Vec2 point(i % 200, i / 200); Distance(PixelAt(point).ToVec4(), color.ToVec4()) < 0.2f) {
                min = glm::min(min, point);
                // A pixel reaches one unit beyond its index, so pixels 50 to 149 make a box 100
                // wide.
                max = glm::max(max, point + 1.0f);
            }
        }
        return RectBetween(min, max);
    }
};

TEST_F(UiDrawingTest, AFillUncoversPartOfAnImage) {
    Show(R"({"name": "Bar", "components": {"UiRect": {"size": 100}, "Image": {"color": "#ff0000"}}})");
    struct Case {
        Image::Fill fill;
        bool reversed;
        float amount;
        Rect covered;
    };
    // The bar spans 50 to 150 on both axes. Reversed vertical filling starts at the top, so 0.3
    // leaves y from 120 to 150. Radial filling runs clockwise from the top, so a quarter is the
    // upper right square.
    for (const Case& test : {Case{Image::Fill::Horizontal, false, 0.5f, {50, 50, 50, 100}},
                             Case{Image::Fill::Vertical, true, 0.3f, {50, 120, 100, 30}},
                             Case{Image::Fill::Radial, false, 0.25f, {100, 100, 50, 50}},
                             Case{Image::Fill::Radial, true, 0.5f, {50, 50, 50, 100}},
                             Case{Image::Fill::Radial, false, 0.75f, {50, 50, 100, 100}}}) {
        Get<Image>("Bar")->SetFill(test.fill, test.reversed);
        Get<Image>("Bar")->SetFillAmount(test.amount);
        Draw();
        EXPECT_EQ(Covered(Color::Red), test.covered) << test.amount;
    }
    // Three quarters of a turn already touch all four sides, so the box alone can't tell it from a
    // full image. The upper left quarter must still show the ground.
    EXPECT_THAT(PixelAt({75, 125}), LooksLike(Color::Blue));
}

TEST_F(UiDrawingTest, ASlicedPictureKeepsItsBorder) {
    WriteAsset("Frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" data-border="10">
        <rect width="32" height="32" fill="#ff0000"/><rect x="8" y="8" width="16" height="16" fill="#00ff00"/></svg>)");
    Show(R"({"components": {"UiRect": {"size": [160, 100]}, "Image": {"picture": "Frame"}}})");
    EXPECT_EQ(Covered(Color::Red), (Rect{20, 50, 160, 100}));
    // The red frame stays 8 wide: 20 + 8 = 28, and 160 - 16 = 144. Plain stretching to five times
    // the width would have made it 40 wide at the sides.
    EXPECT_EQ(Covered(Color::Green), (Rect{28, 58, 144, 84}));
}

TEST_F(UiDrawingTest, APanelIsRoundedAndOutlinedAndShrinksUnderAFinger) {
    Show(R"({"components": {"UiRect": {"size": 100}, "Button": {"pressedScale": 0.8, "pressedTint": "#ffffff"},
        "Image": {"radius": 30, "color": "#00ff00", "outline": 5, "outlineColor": "#ff0000"}}})");
    EXPECT_EQ(Covered(Color::Red), (Rect{50, 50, 100, 100}));
    EXPECT_EQ(Covered(Color::Green), (Rect{55, 55, 90, 90}));
    // The corner's arc is centred on (80, 80) with radius 30. This point is about 38 away from
    // there, so it lies outside the panel.
    EXPECT_THAT(PixelAt({53, 53}), LooksLike(Color::Blue));
    InputFeed::TouchDown(0, {100, 100});
    Draw();
    // Pressed, 100 shrinks to 80 around the middle, so the left edge moves from 50 to 60. The
    // white tint leaves the colours as they were.
    EXPECT_EQ(Covered(Color::Red), (Rect{60, 60, 80, 80}));
}

TEST_F(UiDrawingTest, GroupsFadeAndClipAreasCut) {
    Show(R"({"components": {"UiRect": {"size": 40}, "ClipArea": {}, "UiGroup": {"alpha": 0.5}},
             "children": [{"components": {"UiRect": {"size": 150}, "Image": {"color": "#ff0000"}}}]})");
    // The child is 150 wide but is cut to its parent's 40, from 80 to 120. Half of its red mixes
    // with the blue ground.
    EXPECT_EQ(Covered({0.5f, 0.0f, 0.5f}), (Rect{80, 80, 40, 40}));
}

TEST_F(UiDrawingTest, TextAppearsWhereItIsAnchoredInsideItsOutline) {
    Show(R"({"name": "Score", "components": {"UiRect": {"anchor": "top-right", "position": -10, "size": [150, 80]},
        "Text": {"text": "H", "size": 60, "align": "right", "outline": 4, "outlineColor": "#ff0000"}}})");
    const Rect letter = Covered(Color::White);
    // The top edge is at 200 - 10 = 190 and the rectangle is 80 high, which puts its middle at
    // 150.
    EXPECT_NEAR(letter.Center().y, 150.0f, 1.0f);
    EXPECT_NEAR(letter.Max().x, 187.0f, 3.0f);
    // The outline adds 4 above and 4 below the letter.
    EXPECT_NEAR(Covered(Color::Red).height, letter.height + 8.0f, 1.5f);

    Get<Text>("Score")->SetText("HH");
    Draw();
    // Two letters also have a gap between them, which makes them wider than twice one letter.
    EXPECT_GT(Covered(Color::White).width, 2.0f * letter.width);
}

TEST_F(UiDrawingTest, AWorldCanvasIsSeenThroughTheCamera) {
    Spawn(R"({"tag": "MainCamera", "components": {"Camera": {"backdrop": "Color", "background": "#0000ff"}}})");
    Spawn(R"({"position": [1, 1, 5], "scale": [0.01, 0.01, 0], "components": {"UiRect": {"size": 200},
        "Canvas": {"space": "World"}, "Image": {"color": "#ff0000", "fill": "Horizontal", "fillAmount": 0.5}}})");
    Draw();
    // At scale 0.01 the 200 units become 2, so the canvas spans x from 0 to 2 and the half fill
    // ends at x = 1.
    EXPECT_THAT(PixelOf({0.5f, 1, 5}), LooksLike(Color::Red));
    EXPECT_THAT(PixelOf({1.5f, 1, 5}), LooksLike(Color::Blue));
}

} // namespace
