/*
 * Plays the key rebinding screen by simulated clicks and key presses, then checks the labels, the
 * highlighted rows, the settings file and what the input actions answer to. The fixture loads the
 * controls scene, opens its screen and wraps the click and the key press in Rebind. Load comes
 * before Open and the clicks, because they look up objects in the loaded scene. Some tests restart
 * or reload the scene to show that a binding outlives the screen it was made on.
 */
#include "core/input/InputReceiver.h"
#include "engine/input/InputFeed.h"
#include "interface/rebinding/ControlButtonsSettingsProcessor.h"
#include "interface/settings/store/SettingsSystem.h"
#include "support/Touching.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules::Settings;
using TarnwickFPSRuntime::CoreModules::InputReceiver;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ControlsScreen : public WorldTest {
protected:
    ControlsScreen() : WorldTest(Shipped::Everything) {}

    void Load(std::string_view handlerFields = "", std::string_view moreChildren = "") {
        // Doubled braces come out of fmt as single ones, which leaves two placeholders:
        // handlerFields goes inside the collision handler and moreChildren into the list of
        // children. Both may be empty, since {} and [] are valid JSON.
        LoadScene(fmt::format(R"([{{"name": "Menus", "children": [{{"$extends": "UI/Settings/Controls",
            "components": {{"ControlButtonsCollisionsHandler": {{{}}}}}, "children": [{}]}}]}}])",
                              handlerFields, moreChildren));
        Step(2);
    }
    void Open() {
        Find("Controls Screen")->SetActive(true);
        Run(0.4f);
    }
    void Click(std::string_view path) {
        InputFeed::Click(TouchPointOf(Find(path)));
        Step();
    }
    void Rebind(const std::string& row, InputControl control) {
        Click(row + "/Box");
        InputFeed::Tap(control);
        Step();
    }
    std::string Label(const std::string& row) const { return Get<Text>(row + "/Box/Value")->GetText(); }
    bool Answers(Ref<InputAction> action, InputControl control) {
        InputFeed::Press(control);
        Step();
        // The value is read while the control is still held. A negative value counts as no answer,
        // so on an axis this recognises the positive direction alone.
        const bool answered = action->ReadValue() > 0.0f;
        InputFeed::Release(control);
        Step();
        return answered;
    }
    std::vector<std::string> HighlightedRows() const {
        std::vector<std::string> rows;
        for (const auto& field : InputBindingsStore::GetStore()) {
            // A label that is not white counts as highlighted. The row's name sits two levels
            // above it, as in Jump/Box/Value, and the names come in the order of the store, which
            // the ElementsAre checks depend on.
            if (const Ref<Text> label = field->GetInputField(); label->GetColor() != Color::White) {
                rows.push_back(label->GetTransform().Parent()->Parent()->Name());
            }
        }
        return rows;
    }
};

TEST_F(ControlsScreen, AReboundKeyIsSavedAndInForceAfterARestartWithoutOpeningTheScreen) {
    Load();
    Open();
    EXPECT_EQ(Label("Jump"), "SPACE");
    Rebind("Jump", Key::J);
    Rebind("Forward", Key::UpArrow);
    Click("Apply");
    EXPECT_THAT(ReadWholeFile(DataFolder() / "Config/input.txt"), testing::HasSubstr(R"("$content":"<Keyboard>/j")"));

    Restart();
    Load();
    EXPECT_EQ(Label("Jump"), "J");
    EXPECT_TRUE(Answers(InputReceiver::JumpAction(), Key::J));
    EXPECT_FALSE(Answers(InputReceiver::JumpAction(), Key::Space));
    EXPECT_TRUE(Answers(InputReceiver::MovementVerticalAction(), Key::UpArrow));
}

TEST_F(ControlsScreen, CancellingRestoresTheLabelEvenAfterASecondTouch) {
    Load();
    Open();
    // The second touch comes while the label already reads "...". Were that taken as the text to
    // restore, cancelling would not bring back SPACE.
    for (int touch = 0; touch < 2; ++touch) {
        Tap(Find("Jump/Box"));
        Step();
        EXPECT_EQ(Label("Jump"), "...");
    }
    InputFeed::Tap(Key::Escape);
    Step();
    EXPECT_EQ(Label("Jump"), "SPACE");

    Click("Jump/Box");
    // The row is destroyed while it still waits for a key, so the J pressed later must not become
    // the Jump key.
    Destroy(Find("Menus"));
    Step();
    EXPECT_THAT(InputBindingsStore::GetStore(), IsEmpty());
    EXPECT_FALSE(Answers(InputReceiver::JumpAction(), Key::J));
    EXPECT_TRUE(Answers(InputReceiver::JumpAction(), Key::Space));
}

TEST_F(ControlsScreen, ARowReboundToAnotherDeviceStillFindsItsBinding) {
    Load();
    Open();
    Rebind("Jump", Gamepad::Start);
    Destroy(Find("Menus"));
    Step();
    Load();
    EXPECT_EQ(Label("Jump"), "START");
}

TEST_F(ControlsScreen, ARowIsHighlightedForAsLongAsItCollidesWithAnyOther) {
    Load(R"("ignoreActions": [{"a": "Toss Item", "b": "Hide Item"}])");
    Open();
    Rebind("Holster", Key::T);
    EXPECT_THAT(HighlightedRows(), IsEmpty());

    Rebind("Crouch", Key::Space);
    Rebind("Sprint", Key::Space);
    EXPECT_THAT(HighlightedRows(), ElementsAre("Jump", "Crouch", "Sprint"));
    // Jump gives up Space while Crouch and Sprint still share it, so one row loses its highlight
    // and two keep theirs.
    Rebind("Jump", Key::J);
    EXPECT_THAT(HighlightedRows(), ElementsAre("Crouch", "Sprint"));
    Rebind("Sprint", Key::K);
    EXPECT_THAT(HighlightedRows(), IsEmpty());
}

TEST_F(ControlsScreen, StoredCollisionsAreHighlightedDespiteBrokenRows) {
    const auto row = [](std::string_view action, std::string_view guid) {
        return fmt::format(
            R"({{"name": "{1}", "children": [{{"name": "Box", "children": [{{"name": "Value", "components": {{
            "Text": {{}}, "ControlButtonRebinder": {{"inputField": "@."}}, "ControlButtonsSettingsProcessor": {{"section": "Input",
            "guid": "{1}", "actionName": "{0}", "devices": ["Keyboard"], "inputField": "@.", "rebinder": "@."}}}}}}]}}]}})",
            action, guid);
    };
    // The clash row takes Space, which Jump has by default. The other two values cannot be used:
    // one names no control, the other is not even text.
    SettingsSystem::AddValue("Input", "clash", "<Keyboard>/space");
    SettingsSystem::AddValue("Input", "junk", "nonsense");
    SettingsSystem::AddValue("Input", "number", 3);
    Load("", row("Slot 1", "clash") + ',' + row("Slot 2", "junk") + ',' + row("Slot 3", "number") + ',' +
                 row("Fly", "lost"));

    EXPECT_TRUE(TakeError("no binding of Player/Fly"));
    EXPECT_TRUE(TakeError("cannot use the setting \"nonsense\". It is in the Input settings under junk."));
    EXPECT_TRUE(TakeError("not a System.String"));
    EXPECT_THAT(HighlightedRows(), ElementsAre("Jump", "clash"));
    EXPECT_EQ(Label("junk"), "2");
    EXPECT_NO_THROW(SettingsSystem::Save("Input"));
}

TEST_F(ControlsScreen, SwappingGivesTheOtherRowTheOldKeyAlsoAcrossDevices) {
    Load(R"("collisionSolving": "Swap")");
    Open();
    Rebind("Jump", Key::R);
    EXPECT_EQ(Label("Jump"), "R");
    EXPECT_EQ(Label("Reload"), "SPACE");
    // The path handed over is in upper case, unlike the "<Keyboard>/j" that a rebind saves, and
    // Reload must answer to it all the same.
    EXPECT_EQ(InputReceiver::ReloadAction()->Binding(0).EffectivePath(), "<Keyboard>/SPACE");
    EXPECT_TRUE(Answers(InputReceiver::ReloadAction(), Key::Space));

    // Zoom takes Left Ctrl from Crouch and hands over its own right mouse button, so a row that
    // held a key now holds a mouse button.
    Rebind("Zoom", Key::LeftCtrl);
    EXPECT_EQ(Label("Crouch"), "RIGHTBUTTON");
    EXPECT_TRUE(Answers(InputReceiver::CrouchAction(), Mouse::RightButton));
    EXPECT_THAT(HighlightedRows(), IsEmpty());
}

} // namespace
