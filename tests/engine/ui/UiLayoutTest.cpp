/*
 * Checks where the layout puts rectangles and how text fits into them. Scenes are given as JSON, a
 * step lets the layout run, and the results are read as screen pixels or as canvas units. Which of
 * the two applies matters: ScreenRect is in pixels, while AnchoredPosition and Size are in units.
 * The tests also cover window changes, reparenting, nested layouts and fonts.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

/// The screen is 540 x 960, so one unit of the default canvas is half a pixel.
class UiLayoutTest : public WorldTest {
protected:
    UiLayoutTest() : WorldTest(Shipped::Everything) {}

    void Show(std::string_view children) {
        Spawn(fmt::format(R"({{"name": "Canvas", "components": {{"Canvas": {{}}}}, "children": [{}]}})", children));
        // The step lets the layout run, so that the rectangles can be read right after Show.
        Step();
    }

    // The expected value holds the left edge, the bottom edge, the width and the height, in
    // pixels.
    void ExpectOnScreen(std::string_view name, Vec4 expected) {
        const Rect rect = Get<UiRect>(name)->ScreenRect();
        EXPECT_THAT(Vec4(rect.Min(), rect.Size()), IsNear(expected, 0.01f)) << name;
    }
};

TEST_F(UiLayoutTest, AnchorsPlaceRectanglesAndFollowTheWindow) {
    Show(R"(
        {"name": "Corner", "components": {"UiRect": {"anchor": "top-left", "position": [20, -40], "size": [200, 100]}}},
        {"name": "Bar", "components": {"UiRect": {"anchor": "bottom-stretch", "size": 100, "margin": [40, 0]}}},
        {"name": "Scaled", "scale": [2, 2, 0], "components": {"UiRect": {"size": 100}}},
        {"name": "Plain", "children": [{"name": "Full", "components": {"Image": {}}}]})");
    // The top edge is 40 units, or 20 pixels, below 960, and the height is 50 pixels, so the
    // bottom is at 960 - 20 - 50 = 890.
    ExpectOnScreen("Corner", {10, 890, 100, 50});
    // A margin of 40 units takes 20 pixels from both ends: 540 - 40 = 500.
    ExpectOnScreen("Bar", {20, 0, 500, 50});
    ExpectOnScreen("Scaled", {220, 430, 100, 100});
    // Neither the image nor its plain parent has a rectangle of its own in the scene, and both
    // still fill the canvas.
    ExpectOnScreen("Full", {0, 0, 540, 960});

    Screen::SetSize(1000, 480);
    Step();
    // The height now decides the scale: 480 / 1920 = 0.25 pixels per unit. The 200 units become 50
    // pixels, and the bottom edge is at 480 - 10 - 25 = 445.
    ExpectOnScreen("Corner", {5, 445, 50, 25});
    ExpectOnScreen("Bar", {10, 0, 980, 25});

    Get<Canvas>("Canvas")->SetScaling(Canvas::Scaling::Match);
    Step();
    // Matching the width keeps the canvas 1080 units wide, however wide the window is.
    EXPECT_NEAR(Get<UiRect>("Canvas")->Size().x, 1080.0f, 0.01f);
}

TEST_F(UiLayoutTest, AWorldPositionIsInScreenPixelsAndSurvivesLayout) {
    Show(R"({"name": "Pointer", "components": {"UiRect": {"anchor": "right", "pivot": 0.5, "size": 40}}})");
    Find("Pointer")->GetTransform().SetPosition({100, 500, 7});
    // The anchor is the middle of the right edge, at (540, 480). The offset of (-440, 20) pixels
    // doubles into (-880, 40) units.
    EXPECT_THAT(Get<UiRect>("Pointer")->AnchoredPosition(), IsNear(Vec2(-880, 40), 0.01f));
    Step(2);
    ExpectOnScreen("Pointer", {90, 490, 20, 20});

    const Ref<SceneObject> popup =
        Spawn(R"({"name": "Popup", "components": {"UiRect": {"anchor": "top", "position": [0, -20], "size": 40}}})");
    // The local pose has to be kept, so that the anchored offset of -20 is read in the new parent.
    // The top edge is then 10 pixels below 960.
    popup->GetTransform().SetParent(Find("Canvas")->GetTransform(), KeepPose::Local);
    Step();
    ExpectOnScreen("Popup", {260, 930, 20, 20});
}

TEST_F(UiLayoutTest, NestedLayoutsSettleWithinOneFrame) {
    Show(R"({"name": "List", "components": {
            "UiRect": {"anchor": "top", "size": [840, 0]},
            "ColumnLayout": {"padding": 20, "spacing": 40, "stretch": true, "fit": "Height"}},
        "children": [
            {"name": "Row", "components": {"UiRect": {"size": 100}, "RowLayout": {"spacing": 20}}, "children": [
                {"name": "Icon", "components": {"UiRect": {"size": [180, 60]}}},
                {"name": "Hidden", "active": false, "components": {"UiRect": {"size": 500}}},
                {"name": "Rest", "components": {"UiRect": {"size": 100, "grow": 1}}}]},
            {"name": "Grid", "components": {
                "UiRect": {"size": 10}, "GridLayout": {"cellSize": [400, 100], "fit": "Height", "align": "top-left"}},
             "children": [{"name": "A", "components": {"UiRect": {}}}, {"name": "B", "components": {"UiRect": {}}},
                          {"name": "C", "components": {"UiRect": {}}}]}]})");
    // In units the height is 20 + 100 + 40 + 200 + 20 = 380, or 190 pixels. The grid adds 200
    // because two cells of 400 fit into the inner width of 800, so three children need two rows.
    ExpectOnScreen("List", {60, 770, 420, 190});
    ExpectOnScreen("Icon", {70, 910, 90, 30});
    // The inactive sibling takes no room and no spacing. Rest starts after the icon's 90 pixels
    // and a gap of 10, and grows over the remaining 300.
    ExpectOnScreen("Rest", {170, 900, 300, 50});
    ExpectOnScreen("B", {270, 830, 200, 50});
    ExpectOnScreen("C", {70, 780, 200, 50});

    Find("Row")->SetActive(false);
    Step();
    // The spacing goes along with the hidden row, leaving 20 + 200 + 20 = 240 units.
    ExpectOnScreen("List", {60, 840, 420, 120});
}

TEST_F(UiLayoutTest, TextWrapsShrinksAndSizesItsRectangle) {
    Show(R"(
        {"name": "Wrapped", "components": {"UiRect": {"size": [300, 10]},
            "Text": {"text": "Steer at the zombies\nand Aaaaaaaaaaaaaaaaaaaaaaaaaargh", "wrap": true, "fit": "Height"}}},
        {"name": "Shrunk", "components": {"UiRect": {"size": [300, 200]},
            "Text": {"text": "Congratulations survivor", "size": 120, "wrap": true, "bestFit": true}}})");
    const TextLayout& wrapped = Get<Text>("Wrapped")->GetLayout();
    // The long word has to be split here, since this text may wrap but not shrink.
    EXPECT_GE(wrapped.LineCount(), 5);
    EXPECT_LE(wrapped.Extent().width, 300.1f);
    EXPECT_FLOAT_EQ(Get<UiRect>("Wrapped")->Size().y, wrapped.Extent().height);

    const TextLayout& shrunk = Get<Text>("Shrunk")->GetLayout();
    EXPECT_EQ(shrunk.LineCount(), 2) << "a word is never split to fit";
    EXPECT_NEAR(shrunk.Extent().width, 297.0f, 3.1f);
    // The number is copied before the outline changes, because the layout behind the reference may
    // be rebuilt.
    const float fitted = shrunk.FontSize();
    Get<Text>("Shrunk")->SetOutline(20.0f, Color::Black);
    EXPECT_LT(Get<Text>("Shrunk")->GetLayout().FontSize(), fitted) << "a thicker outline leaves less room";
}

TEST_F(UiLayoutTest, RareCharactersComeFromTheFallbackFontAndBrokenOnesAreMarked) {
    TextLayout layout;
    Font& font = Font::Default();
    layout.Set("é★\xE2\x82z", font, {}, {});
    // The two bytes of the unfinished character count as one letter. The test stops here if the
    // count is wrong, as the lines below index into the list.
    ASSERT_EQ(layout.Letters().size(), 4u);
    EXPECT_EQ(layout.Letters()[0].glyph.font, &font);
    EXPECT_EQ(layout.Letters()[1].glyph.font->Path(), "Fonts/Fallback");
    // The broken character is drawn with the font's glyph for U+FFFD.
    EXPECT_EQ(layout.Letters()[2].glyph.index, font.GlyphFor(0xFFFD).index);
    EXPECT_EQ(layout.Letters()[3].glyph.index, font.GlyphFor('z').index);

    WriteAsset("Fonts/Broken.ttf", "no font");
    EXPECT_THROW(Assets::Load<Font>("Fonts/Broken"), DataError);
}

} // namespace
