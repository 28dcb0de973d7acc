/*
 * Feeds raw key, mouse, touch and gamepad events and checks what reaches polling, actions and
 * pointer reports. Fed events wait until the next Step, which plays them in the order they were
 * fed. Actions come from the project's own input asset, so the tests depend on its names and
 * bindings. Handlers write phases into a recorder, whose text shows both order and count. Filters
 * and rebinding stand between the events and the actions and hold some of them back.
 */
#include "engine/input/Input.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Rebinding.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

/// Spells out the phases of an action: "SPC" is started, performed, canceled.
class PhaseRecorder final : public Object {
public:
    explicit PhaseRecorder(InputAction& action) {
        action.OnStarted.Add(this, &PhaseRecorder::Note);
        action.OnPerformed.Add(this, &PhaseRecorder::Note);
        action.OnCanceled.Add(this, &PhaseRecorder::Note);
    }

    // The phase's number picks the letter, so the enumeration must keep the order started,
    // performed, canceled.
    void Note(const InputContext& context) { phases += "SPC"[static_cast<int>(context.phase)]; }
    // Empties the record, so each call returns what has happened since the last one.
    std::string Take() { return std::exchange(phases, {}); }

private:
    std::string phases;
};

class InputTest : public WorldTest {
protected:
    InputTest() { actions->Enable(); }

    // The result is dereferenced unchecked, so the name must exist in the asset. A map's name may
    // stand before it, as in "Player/Jump".
    InputAction& Action(std::string_view name) const { return *actions->FindAction(name); }

    /// This frame's pointer reports, as "id:kind@x".
    static std::string Pointers() {
        std::string text;
        for (const PointerInput& pointer : Input::Pointers()) {
            // The letters stand for down, move, up and cancel, in the order of the enumeration.
            text += fmt::format("{}:{}@{} ", pointer.id, "DMUC"[static_cast<int>(pointer.kind)], pointer.position.x);
        }
        return text;
    }

    Ref<InputActionAsset> actions = Assets::Load<InputActionAsset>("Project/Input");
};

TEST_F(InputTest, PathsIgnoreCaseAndEachNameStandsForItsOwnControl) {
    EXPECT_EQ(InputControl::Find("<KEYBOARD>/LEFTSHIFT"), InputControl(Key::LeftShift));
    EXPECT_EQ(InputControl(Key::Slash).Path(), "<Keyboard>/slash");
    EXPECT_EQ(InputControl(Mouse::Scroll).Path(), "<Mouse>/scroll");
    EXPECT_EQ(InputControl(Gamepad::RightStickY).Path(), "<Gamepad>/rightStickY");
    // These lack everything, a device or a control, and the last names a key on the wrong device.
    for (const char* bad : {"", "space", "<Keyboard>/", "<Mouse>/space"}) {
        EXPECT_FALSE(InputControl::Find(bad)) << bad;
    }
    EXPECT_EQ(Action("Sprint").DisplayString(), "Left Shift");
    EXPECT_EQ(Action("Movement Vertical").DisplayString(), "S/W");
}

TEST_F(InputTest, TapsShorterThanAFrameAreEachSeen) {
    PhaseRecorder jump(Action("Player/Jump"));
    // The same handler is added a second time here, yet each performance is noted once.
    Action("Jump").OnPerformed.Add(&jump, &PhaseRecorder::Note);
    InputFeed::Tap(Key::Space);
    InputFeed::Tap(Key::Space);
    EXPECT_EQ(jump.Take(), "");
    Step();
    EXPECT_EQ(jump.Take(), "SPCSPC");
    // A tap within one frame counts as both down and up, though the key is never seen held.
    EXPECT_TRUE(Input::WentDown(Key::Space) && Input::WentUp(Key::Space) && !Input::IsDown(Key::Space));
    EXPECT_TRUE(Action("Jump").WasPressedThisFrame());
    Step();
    EXPECT_FALSE(Input::WentDown(Key::Space) || Action("Jump").WasPressedThisFrame());
}

TEST_F(InputTest, RepeatsReachTextEditingButNotActions) {
    PhaseRecorder reload(Action("Reload"));
    InputFeed::Press(Key::R);
    Step();
    // A second press without a release is what a keyboard's auto-repeat looks like.
    InputFeed::Press(Key::R);
    InputFeed::Type("r");
    InputFeed::Type("é");
    Step();
    EXPECT_EQ(reload.Take(), "SP");
    EXPECT_TRUE(Input::WentDownOrRepeated(Key::R));
    EXPECT_FALSE(Input::WentDown(Key::R));
    EXPECT_EQ(Input::TypedText(), "ré");
    Step();
    EXPECT_EQ(Input::TypedText(), "");
}

TEST_F(InputTest, AHoldIsPerformedOnlyAfterItsRealTime) {
    PhaseRecorder hold(Action("Hold Interact"));
    // Stops the game's clock, so the hold has to count real time.
    Time::SetScale(0.0f);
    InputFeed::Press(Key::E);
    Run(0.6f);
    InputFeed::Release(Key::E);
    InputFeed::Press(Key::E);
    Run(0.6f);
    // The first hold was let go after 0.6 s and canceled. The second starts its time anew and is
    // performed during the following second.
    EXPECT_EQ(hold.Take(), "SCS");
    Run(1.0f);
    EXPECT_EQ(hold.Take(), "P");
    EXPECT_NE(Action("Hold Interact").Interactions(), Action("Interact").Interactions());
}

TEST_F(InputTest, DisablingCancelsAndAHeldKeyDoesNotFireOnEnabling) {
    PhaseRecorder crouch(Action("Crouch"));
    InputFeed::Press(Key::LeftCtrl);
    InputFeed::Press(Key::W);
    Step();
    actions->FindMap("Player")->Disable();
    // The cancel arrives within Disable itself, before another frame.
    EXPECT_EQ(crouch.Take(), "SPC");
    EXPECT_EQ(Action("Movement Vertical").ReadValue(), 0.0f);

    actions->FindMap("Player")->Enable();
    Step();
    // Ctrl is still down, but an action needs a fresh press. An axis has no such rule and reads
    // the held W again.
    EXPECT_EQ(crouch.Take(), "");
    EXPECT_EQ(Action("Movement Vertical").ReadValue(), 1.0f);
    InputFeed::Release(Key::LeftCtrl);
    InputFeed::Press(Key::LeftCtrl);
    Step();
    // There is no cancel in front, because the key held over the enabling never started the
    // action.
    EXPECT_EQ(crouch.Take(), "SP");
}

TEST_F(InputTest, AnAxisFollowsWhicheverBindingIsMovedFarthest) {
    const InputAction& sideways = Action("Movement Horizontal");
    InputFeed::Set(Gamepad::LeftStickX, 0.25f);
    InputFeed::Press(Key::A);
    Step();
    EXPECT_EQ(sideways.ReadValue(), -1.0f);
    InputFeed::Press(Key::D);
    Step();
    // A and D cancel each other out to 0, so the stick's 0.25 is now the farthest.
    EXPECT_EQ(sideways.ReadValue(), 0.25f);
}

TEST_F(InputTest, TheSameMouseTravelTurnsAsFarAtAnyFrameRate) {
    const auto turnOver = [&](int frames) {
        frameTime = 0.1f / static_cast<float>(frames);
        float turn = 0.0f;
        for (int i = 0; i < frames; ++i) {
            // Two moves in one frame must add up, which makes the total travel 120 at either frame
            // count.
            InputFeed::Set(Mouse::DeltaX, 60.0f / static_cast<float>(frames));
            InputFeed::Set(Mouse::DeltaX, 60.0f / static_cast<float>(frames));
            Step();
            // The action reads as a speed, so multiplying by the frame's time gives back the
            // distance. With 3 frames each covers 40 units, and 3 * 40 * 0.0007 = 0.084.
            turn += Action("Camera Horizontal").ReadValue() * Time::Delta();
        }
        return turn;
    };
    EXPECT_NEAR(turnOver(3), 120.0f * 0.0007f, 1e-5f);
    EXPECT_NEAR(turnOver(24), 120.0f * 0.0007f, 1e-5f);
    Step();
    // Travel belongs to its own frame and does not linger.
    EXPECT_EQ(Action("Camera Horizontal").ReadValue(), 0.0f);
}

TEST_F(InputTest, AStandAloneCopyWithAModifierNeedsBothKeysAndMayDieEnabled) {
    std::optional<InputAction> open = InputAction("Open").AddModifierBinding("<Keyboard>/leftShift", "<Keyboard>/Tab");
    PhaseRecorder phases(*open);
    open->Enable();
    // Tab comes before Shift in the same frame, so the order of events must keep the pair from
    // firing.
    InputFeed::Tap(Key::Tab);
    InputFeed::Press(Key::LeftShift);
    Step();
    EXPECT_EQ(phases.Take(), "");
    InputFeed::Press(Key::Tab);
    Step();
    EXPECT_EQ(phases.Take(), "SP");
    // The action goes while enabled and with its keys held. The next frame must no longer reach
    // it.
    open.reset();
    Step();
}

TEST_F(InputTest, AHandlerThatThrowsDoesNotKeepInputFromOtherActions) {
    PhaseRecorder reload(Action("Reload"));
    Action("Jump").OnPerformed.Add(&reload, [] { throw std::runtime_error("broken jump"); });
    // Space goes first, so its handler throws before R is handled.
    InputFeed::Press(Key::Space);
    InputFeed::Press(Key::R);
    Step();
    EXPECT_TRUE(TakeError("broken jump"));
    EXPECT_EQ(reload.Take(), "SP");
}

TEST_F(InputTest, EveryPointerThatGoesDownEndsExactlyOnce) {
    // Finger 3 never went down, so its move is not reported.
    InputFeed::TouchMove(3, {9, 0});
    InputFeed::TouchDown(0, {1, 0});
    InputFeed::TouchDown(1, {2, 0});
    InputFeed::TouchMove(0, {3, 0});
    InputFeed::TouchUp(0);
    InputFeed::MoveMouse({4, 0});
    InputFeed::Press(Mouse::LeftButton);
    Step();
    // Finger 0 lifts at its last known place, x = 3. The mouse has the id -1 and reports moves
    // without a button too.
    EXPECT_EQ(Pointers(), "0:D@1 1:D@2 0:M@3 0:U@3 -1:M@4 -1:D@4 ");

    // Ends whatever is still down with a cancel, so the two releases that follow find nothing to
    // end. Finger 0 was already up and is not reported again.
    InputFeed::ReleaseAll();
    InputFeed::TouchUp(1);
    InputFeed::Release(Mouse::LeftButton);
    Step();
    EXPECT_EQ(Pointers(), "1:C@2 -1:C@4 ");
    EXPECT_FALSE(Action("Attack").IsPressed());
}

TEST_F(InputTest, ALockedCursorAttacksButTouchesNothing) {
    InputFeed::Press(Mouse::LeftButton);
    Step();
    Cursor::SetMode(CursorMode::Locked);
    InputFeed::Release(Mouse::LeftButton);
    InputFeed::Click({5, 5});
    Step();
    // Locking cancels the press that was under way. The click at (5, 5) yields no pointer, yet
    // still drives the action.
    EXPECT_EQ(Pointers(), "-1:C@0 ");
    EXPECT_TRUE(Action("Attack").WasPressedThisFrame());
}

TEST_F(InputTest, AFilterLeavesAMapToTheOnScreenButtons) {
    const Ref<SceneObject> player = Spawn(R"({"components": {"InputDeviceFilter": {"actions": "Project/Input"}}})");
    PhaseRecorder grenade(Action("Quick Grenade"));
    InputFeed::Tap(Key::G);
    InputFeed::Press(Key::W);
    InputFeed::Press(Key::Escape);
    Step();
    EXPECT_EQ(grenade.Take(), "");
    EXPECT_EQ(Action("Movement Vertical").ReadValue(), 0.0f);
    // Menu lies in another map, which the filter leaves to the keyboard.
    EXPECT_TRUE(Action("UI/Menu").IsPressed());
    {
        // The button lets go when it leaves this scope, and the cancel follows on the next step.
        VirtualButton button;
        button.Press("<OnScreen>/button1", "The test");
        Step();
        EXPECT_EQ(grenade.Take(), "SP");
    }
    Step();
    EXPECT_EQ(grenade.Take(), "C");

    player->SetActive(false);
    // Lifting the filter shows the held W at once, without a step.
    EXPECT_EQ(Action("Movement Vertical").ReadValue(), 1.0f);

    const Ref<SceneObject> misnamed =
        Spawn(R"({"components": {"InputDeviceFilter": {"actions": "Project/Input", "map": "Playr"}}})");
    EXPECT_TRUE(TakeError("Project/Input has no map \"Playr\""));
    misnamed->SetActive(false);
    // A filter with an unknown map reports an error and blocks nothing, neither before nor after
    // it is switched off.
    EXPECT_EQ(Action("Movement Vertical").ReadValue(), 1.0f);
}

TEST_F(InputTest, RebindingTakesTheNextPressForItself) {
    InputAction& jump = Action("Jump");
    const InputBinding before = jump.Binding(0);
    PhaseRecorder jumps(jump);
    PhaseRecorder attacks(Action("Attack"));
    // Held in an optional so that the handler below can destroy the rebinding from within its own
    // callback.
    std::optional<Rebinding> rebinding(std::in_place, jump, 0, "<Keyboard>/escape");
    rebinding->OnCompleted.Add(&jumps, [&](Rebinding& done) {
        EXPECT_EQ(done.SelectedControl()->Name(), "leftButton");
        rebinding.reset();
    });
    // Mouse movement does not count as a choice, so the button tapped next is taken.
    InputFeed::Set(Mouse::DeltaX, 30.0f);
    InputFeed::Tap(Mouse::LeftButton);
    Step();
    EXPECT_FALSE(rebinding);
    // The tap was used up by the choice: neither the old action, the button's usual action nor the
    // pointers saw it.
    EXPECT_EQ(jumps.Take() + attacks.Take() + Pointers(), "");
    EXPECT_EQ(jump.Binding(0).EffectivePath(), "<Mouse>/leftButton");
    EXPECT_NE(jump.Binding(0), before);
    // The changed binding no longer equals its earlier copy, but the copy still finds its place in
    // the action it came from.
    EXPECT_EQ(jump.IndexOf(before), 0);
    EXPECT_EQ(Action("Crouch").IndexOf(before), -1);

    InputFeed::Tap(Key::Space);
    InputFeed::Tap(Mouse::LeftButton);
    Step();
    // A single run of phases, since Space no longer jumps and the new button does.
    EXPECT_EQ(jumps.Take(), "SPC");
}

TEST_F(InputTest, ARebindingIsCanceledByItsKeyOrByTheNextOne) {
    InputAction& forward = Action("Movement Vertical");
    PhaseRecorder menu(Action("Menu"));
    int cancellations = 0;
    Rebinding first(forward, 1);
    first.OnCanceled.Add(&menu, [&] { ++cancellations; });
    // Starting this one cancels the first, so the first's handler must be in place by now. Escape
    // then cancels the second.
    Rebinding second(forward, 2, "<Keyboard>/escape");
    second.OnCanceled.Add(&menu, [&] { ++cancellations; });
    InputFeed::Tap(Key::Escape);
    // By now no rebinding is listening, so K must not become a binding.
    InputFeed::Tap(Key::K);
    Step();
    EXPECT_EQ(cancellations, 2);
    EXPECT_EQ(menu.Take(), "");
    EXPECT_EQ(forward.DisplayString(), "S/W");
    EXPECT_THROW(Rebinding(forward, -1), std::out_of_range);
}

TEST_F(InputTest, AMistypedControlIsAnErrorThatNamesIt) {
    WriteAsset("Bad", R"({"$type": "InputActionAsset", "maps": [{"actions": [{"bindings": ["<Keyboard>/spcae"]}]}]})");
    EXPECT_THAT([] { Assets::Load<InputActionAsset>("Bad"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("spcae")));
}

} // namespace
} // namespace engine
