/*
 * Drives the widgets with simulated fingers, mouse and keys, and checks who reacts. Input is
 * queued through InputFeed or the touch helpers and takes effect when the world is stepped, so a
 * Step stands between an action and its check. Show builds a canvas and collects the names of
 * clicked buttons in one shared list, which TapMiddle empties as it reads it. Touches are given in
 * screen pixels, while sizes in the JSON are canvas units of half a pixel.
 */
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/Touching.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The middle of the 540 x 960 screen, where a widget without an anchor is placed.
constexpr Vec2 Middle{270, 480};
// The stick has no size of its own and so takes touches on the whole screen, except where later
// siblings cover it. The ring's radius of 200 units is 100 pixels, which is a full tilt.
constexpr std::string_view FloatingStick = R"(
    {"name": "Stick", "components": {"Image": {}, "Joystick": {"base": "@Ring", "handle": "@Knob", "floating": true}},
     "children": [{"name": "Ring", "components": {"UiRect": {"anchor": "bottom", "size": 400}},
                   "children": [{"name": "Knob", "components": {"UiRect": {"size": 100}}}]}]})";

// Writes one character per event, so that a test sees the order as well as a repeated enter or
// exit.
class HoverLog final : public Component, public HoverListener {
public:
    void OnPointerEnter(const UiPointer&) override { log += '+'; }
    void OnPointerExit(const UiPointer&) override { log += '-'; }

    std::string log;
};

class UiTouchTest : public WorldTest {
protected:
    UiTouchTest() : WorldTest(Shipped::Everything) {}

    /// Every button in it adds its name to `clicks`.
    Ref<SceneObject> Show(std::string_view children, std::string_view canvas = "{}") {
        const Ref<SceneObject> root =
            Spawn(fmt::format(R"({{"components": {{"Canvas": {}}}, "children": [{}]}})", canvas, children));
        // Only buttons that exist at this moment are followed. A button that a widget creates
        // later, or that is spawned without Show, leaves no trace in the list.
        for (const Ref<Button>& button : root->GetComponentsInChildren<Button>()) {
            button->OnClicked.Add(&*button, [this, button] { clicks.push_back(button->Name()); });
        }
        // Without this step the new rectangles would not be laid out when the first tap arrives.
        Step();
        return root;
    }

    static std::string MakeButton(std::string_view name, std::string_view rect = R"({"size": 200})") {
        return fmt::format(R"({{"name": "{}", "components": {{"UiRect": {}, "Image": {{}}, "Button": {{}}}}}})", name,
                           rect);
    }

    std::vector<std::string> TapMiddle() {
        TapAt(Middle);
        Step();
        // Hands over the clicks and leaves an empty list, so that the next tap is judged on its
        // own.
        return std::exchange(clicks, {});
    }

    std::vector<std::string> clicks;
};

TEST_F(UiTouchTest, OneFingerPressesTheTopmostButtonWhileAnotherHoldsTheJoystick) {
    Show(fmt::format("{}, {}, {}", FloatingStick, MakeButton("Under"), MakeButton("Over")));
    const Ref<Joystick> stick = Get<Joystick>("Stick");
    // The ring moves under this finger, and the later position is measured from here: 50 of 100
    // pixels give a tilt of 0.5.
    InputFeed::TouchDown(0, {100, 200});
    InputFeed::TouchMove(0, {150, 200});
    InputFeed::TouchDown(1, Middle);
    // This finger also lands on the stick's area, but the first one keeps it: neither the tilt nor
    // the knob follows the newcomer.
    InputFeed::TouchDown(2, {400, 100});
    Step();
    EXPECT_TRUE(Get<Button>("Over")->IsHeld());
    InputFeed::TouchUp(1);
    InputFeed::TouchUp(2);
    Step();
    EXPECT_THAT(clicks, ElementsAre("Over"));
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 0.001f);
    EXPECT_THAT(Get<UiRect>("Knob")->ScreenRect().Center(), IsNear(Vec2(150, 200), 0.01f));
    // The lower button is fully covered, so it can't be reached.
    EXPECT_THAT(Ui::ReachableWidgets(), ElementsAre(Get<Button>("Over")));

    InputFeed::TouchUp(0);
    Step();
    EXPECT_EQ(stick->Value(), Vec2());
    // Once released, a floating ring returns to its place in the scene.
    EXPECT_THAT(Get<UiRect>("Ring")->AnchoredPosition(), IsNear(Vec2(), 0.01f));
}

TEST_F(UiTouchTest, OrderGroupsAndSwitchesDecideWhoIsClickedEvenWhileTimeStands) {
    // Clicks must not depend on game time, or a paused game would have dead menus.
    Time::SetScale(0.0f);
    const Ref<SceneObject> front = Show(MakeButton("Front"), R"({"order": 1})");
    Show(MakeButton("Back"));
    EXPECT_THAT(TapMiddle(), ElementsAre("Front"));

    const Ref<UiGroup> group = front->AddComponent<UiGroup>();
    group->SetInteractable(false);
    // A group that is not interactable still stops touches, so the button behind it gets nothing.
    EXPECT_THAT(TapMiddle(), IsEmpty());
    group->SetBlocksTouches(false);
    EXPECT_THAT(TapMiddle(), ElementsAre("Back"));
    // Switching the group off ends its influence. From here on the image alone decides whether the
    // front button is hit.
    group->SetEnabled(false);
    Get<Image>("Front")->SetTakesTouches(false);
    EXPECT_THAT(TapMiddle(), ElementsAre("Back"));
    Get<Image>("Front")->SetTakesTouches(true);
    // The image takes touches again first, so that this result is due to the disabled canvas.
    front->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_THAT(TapMiddle(), ElementsAre("Back"));
    Ui::SetAcceptsInput(false);
    EXPECT_THAT(TapMiddle(), IsEmpty());
}

TEST_F(UiTouchTest, APressThatSlidesOffOrIsCancelledIsNoClick) {
    Show(MakeButton("Buy"));
    // The button reaches 50 pixels from its middle, so the finger lifts well outside it.
    HoldAndDrag(Find("Buy"), {200, 0});
    InputFeed::TouchUp(0);
    InputFeed::TouchDown(1, Middle);
    // Cancelling ends the press without lifting the finger on the button, which must not count as
    // a click.
    InputFeed::ReleaseAll();
    Step();
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_FALSE(Get<Button>("Buy")->IsHeld());
}

TEST_F(UiTouchTest, TheMouseHoversAndClicks) {
    Show(MakeButton("Buy"));
    const Ref<HoverLog> hover = Find("Buy")->AddComponent<HoverLog>();
    InputFeed::Click(Middle);
    Step(3);
    // Pressing and releasing in place must not add another enter or exit.
    EXPECT_EQ(hover->log, "+");
    EXPECT_THAT(clicks, ElementsAre("Buy"));
    InputFeed::MoveMouse({5, 5});
    Step();
    EXPECT_EQ(hover->log, "+-");
}

TEST_F(UiTouchTest, ASwipeThatDismissesAPromptGoesOnToSteer) {
    Show(fmt::format("{}, {}", FloatingStick, R"({"name": "Prompt", "components": {"Image": {},
        "Button": {"onPress": [{"call": "@.->SetActive", "with": false}]}}})"));
    // The prompt hides itself as soon as it is pressed. The same finger then has to be passed on
    // to the stick below, without being lifted first.
    HoldAndDrag(Find("Prompt"), {-300, 0});
    Step();
    EXPECT_FALSE(Find("Prompt")->IsActiveSelf());
    // The finger travels 300 pixels, and the tilt is limited to 1 after 100.
    EXPECT_NEAR(Get<Joystick>("Stick")->Horizontal(), -1.0f, 0.001f);
}

TEST_F(UiTouchTest, KeysTiltTheJoystickUnlessItIsDisabled) {
    Show(FloatingStick);
    const Ref<Joystick> stick = Get<Joystick>("Stick");
    InputFeed::Press(Key::A);
    Run(0.3f);
    // The value must reach the full tilt exactly after 0.3 seconds.
    EXPECT_EQ(stick->Horizontal(), -1.0f);
    // The key is still down here, so the zero comes from disabling the stick.
    stick->SetEnabled(false);
    Step();
    EXPECT_EQ(stick->Horizontal(), 0.0f);
}

TEST_F(UiTouchTest, AnInputButtonHoldsItsControlUntilItIsHidden) {
    Show(R"({"name": "Throw", "components": {"Image": {}, "InputButton": {"control": "<OnScreen>/button1"}}})");
    InputFeed::TouchDown(0, Middle);
    Step(2);
    EXPECT_TRUE(Input::IsDown(OnScreen::Button1));
    // The finger has not been lifted. Hiding the button has to release the control, or it would
    // remain held.
    Find("Throw")->SetActive(false);
    Step();
    EXPECT_FALSE(Input::IsDown(OnScreen::Button1));
}

TEST_F(UiTouchTest, AnInputButtonWithAMistypedControlNamesItselfInItsError) {
    Show(R"({"name": "Typo", "components": {"Image": {}, "InputButton": {"control": "<OnScreen>/buton1"}}})");
    InputFeed::TouchDown(0, Middle);
    Step(2);
    // The misspelt control is reported when it is used, together with the object and component
    // that name it.
    EXPECT_TRUE(TakeError(R"(Typo (InputButton): there is no control "<OnScreen>/buton1")"));
}

TEST_F(UiTouchTest, AKeyTapsOnlyTheShortcutThatAFingerCouldReach) {
    Show(R"(
        {"name": "Open", "components": {"Image": {}, "Shortcut": {"keys": ["<Keyboard>/escape"]},
            "Button": {"onClick": [{"call": "@Dialog->SetActive", "with": true}]}}},
        {"name": "Dialog", "components": {"Image": {}, "Shortcut": {"keys": ["<Keyboard>/escape"]},
            "Button": {"onClick": [{"call": "@.->SetActive", "with": false}]}}})");
    const Ref<SceneObject> dialog = Find("Dialog");
    // Both widgets fill the screen and share the key. The dialog lies on top and closes first;
    // then the widget below is free to open it again. If one tap reached both, the dialog would
    // not alternate.
    for (const bool open : {false, true, false}) {
        InputFeed::Tap(Key::Escape);
        Step(3);
        EXPECT_EQ(dialog->IsActiveSelf(), open);
    }
}

TEST_F(UiTouchTest, SlidersAndTogglesPassTheirValuesOn) {
    Show(R"(
        {"name": "Volume", "components": {"UiRect": {"size": [800, 80]}, "Image": {}, "Slider": {"minValue": 10,
            "maxValue": 20, "wholeNumbers": true, "handle": "@Handle", "onValueChanged": ["@Label->SetFontSize"]}},
         "children": [{"name": "Handle", "components": {"UiRect": {"size": 80}}}]},
        {"name": "Switch", "components": {"UiRect": {"anchor": "top", "size": 80}, "Image": {}, "Toggle": {"whenOn": "@Label"}}},
        {"name": "Label", "components": {"Text": {}}})");
    // The finger goes from 270 to 395 and far above the slider, which must keep following it. The
    // track runs from 70 to 470, so 325 / 400 of the range gives 18.1, rounded to 18.
    HoldAndDrag(Find("Volume"), {125, 300});
    Step();
    EXPECT_EQ(Get<Text>("Label")->FontSize(), 18.0f);
    // The handle sits at the rounded value, not under the finger: 70 + 0.8 * 400 = 390.
    EXPECT_NEAR(Get<UiRect>("Handle")->ScreenRect().Center().x, 390.0f, 0.01f);

    EXPECT_FALSE(Find("Label")->IsActiveSelf());
    // Finger 0 still holds the slider, so another one has to do the tapping.
    Tap(Find("Switch"), 1);
    Step();
    EXPECT_TRUE(Find("Label")->IsActiveSelf());
}

TEST_F(UiTouchTest, DraggingAButtonInAScrollViewScrollsAndClipsInsteadOfClicking) {
    Show(fmt::format(
        R"({{"name": "View", "components": {{"UiRect": {{"size": 200}}, "ScrollView": {{"content": "@Rows"}}}},
        "children": [{{"name": "Rows", "components": {{"UiRect": {{"anchor": "top"}}, "ColumnLayout": {{"fit": "Both"}}}},
                       "children": [{}, {}]}}]}})",
        MakeButton("First"), MakeButton("Second")));
    // The view shows 200 units and the first button fills them, so the second one is clipped and
    // must not take touches.
    EXPECT_FALSE(CanTouch(Find("Second")));
    HoldAndDrag(Find("First"), {0, 30});
    Step();
    // The offset is in units, so 30 pixels make 60.
    EXPECT_NEAR(Get<ScrollView>("View")->Offset(), 60.0f, 0.01f);
    InputFeed::TouchUp(0);
    Run(1.0f);
    // Two buttons of 200 units in a view of 200 leave 200 to scroll.
    EXPECT_EQ(Get<ScrollView>("View")->Offset(), 200.0f) << "the fling ends with the content";
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_THAT(TapMiddle(), ElementsAre("Second"));
}

TEST_F(UiTouchTest, ADropdownOpensOnTheScreenAtItsSelectionAndCloses) {
    Show(MakeButton("Other") +
         R"(, {"name": "Quality", "components": {"UiRect": {"anchor": "bottom", "size": [400, 100]},
        "Image": {}, "Dropdown": {"options": ["Off", "Low", "Fair", "High", "Best"], "index": 4, "visibleRows": 2,
                                  "label": "@Label"}},
        "children": [{"name": "Label", "components": {"Text": {}}}]})");
    const Ref<Dropdown> dropdown = Get<Dropdown>("Quality");
    // Counted before the list first opens, to prove later that closing it leaves no objects
    // behind.
    const std::size_t objects = LiveObjectCount();
    Tap(Find("Quality"));
    Step();
    // Two rows are visible and the list opens at its selection, the last option. The first option
    // is therefore scrolled out of view, while High can be tapped.
    EXPECT_FALSE(CanTouch(Find("Off")));
    Tap(Find("High"));
    Step();
    EXPECT_EQ(Get<Text>("Quality/Label")->GetText(), "High");

    dropdown->Open();
    // A tap outside the list closes it and is used up by that, so the button in the middle is not
    // clicked.
    EXPECT_THAT(TapMiddle(), IsEmpty());
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(LiveObjectCount(), objects);
    // Looking up a text that isn't among the options leaves the dropdown without a selection.
    dropdown->SetIndex(dropdown->IndexOf("Unknown"));
    EXPECT_EQ(dropdown->Index(), -1);

    // Without a label of its own to copy, its rows are plain texts.
    Show(R"({"name": "Bare", "components": {"UiRect": {"size": [400, 100]}, "Image": {}, "Dropdown": {"options":
        ["Yes", "No"]}}})");
    Tap(Find("Bare"));
    Step();
    Tap(Find("No"));
    Step();
    EXPECT_EQ(Get<Dropdown>("Bare")->SelectedText(), "No");
}

TEST_F(UiTouchTest, ATextFieldFiltersEditsAndEnds) {
    Show(R"({"name": "Field", "components": {"UiRect": {"size": [400, 100]}, "Image": {},
                "TextField": {"text": "60", "content": "Decimal", "label": "@Label"}},
             "children": [{"name": "Label", "components": {"Text": {}}}]})");
    const Ref<TextField> field = Get<TextField>("Field");
    std::vector<std::string> ended;
    field->OnEndEdit.Add(&*field, [&](const std::string& text) { ended.push_back(text); });
    // Starts a new edit by tapping the field; the text typed next replaces what was there. The
    // keys follow one per step, so their order is kept.
    const auto type = [&](std::string_view text, std::initializer_list<Key> keys) {
        Tap(Find("Field"));
        Step();
        InputFeed::Type(text);
        for (const Key key : keys) {
            InputFeed::Tap(key);
            Step();
        }
    };

    // A decimal keeps a leading minus and one point. The x, the second point and the later minus
    // are dropped, which leaves -1.52.
    type("-1x.5.-2", {Key::Enter});
    // Escape brings back the text from before the edit, and the end of the edit is still reported.
    type("7", {Key::End, Key::Escape});
    field->SetContent(TextField::Content::Any);
    // The check sees the text as it would become, so the exclamation mark is refused and the z
    // after it is accepted.
    field->Validator.Add(&*field, [](std::string_view text) { return !text.ends_with('!'); });
    // The text is aé★z. Stepping left and deleting backwards removes the star, and deleting at the
    // start removes the a, leaving éz. Characters of several bytes go as a whole.
    type("aé★!z", {Key::LeftArrow, Key::Backspace, Key::Home, Key::Delete});
    // Tapping elsewhere ends the edit and reports the text, just as Enter does.
    TapAt({5, 5});
    Step();
    EXPECT_THAT(ended, ElementsAre("-1.52", "-1.52", "éz"));
    EXPECT_FALSE(Ui::IsTyping());
}

TEST_F(UiTouchTest, AWorldCanvasIsTouchedThroughTheCamera) {
    Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
    Transform& sign = Show(MakeButton("Sign"), R"({"space": "World"})")->GetTransform();
    // The button's 200 units become 2 world units.
    sign.SetLocalScale(Vec3(0.01f));
    sign.SetPose({2, 0, 10}, FromEuler({0, 30, 0}));
    // Turned by 30 degrees, the sign covers x from about 1.1 to 2.9, so the middle of the screen
    // misses it.
    EXPECT_THAT(TapMiddle(), IsEmpty());
    // This point is half a unit above the sign's centre, on the axis it is turned around, and
    // therefore still on its surface.
    TapAt(Vec2(Camera::Main()->WorldToScreen({2, 0.5f, 10})));
    Step();
    EXPECT_THAT(clicks, ElementsAre("Sign"));
}

} // namespace
