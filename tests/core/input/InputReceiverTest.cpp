/*
 * Checks how the static InputReceiver finds its actions, switches action maps and sets the cursor.
 * Actions come from paths that an InputConfig asset may redirect, and that asset is in place
 * before Restart brings the receiver up again. Enabling a map asks the subscribers of
 * EnableMapPredicate, whereas disabling does not. Since no receiver object is created, state
 * carries over from one call to the next within a test.
 */
#include "core/input/InputReceiver.h"

#include "core/input/INC.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "support/WorldTest.h"

namespace TarnwickFPSRuntime::CoreModules {
namespace {

using namespace engine;

class InputReceiverTest : public WorldTest {
protected:
    // Asks the map in the asset itself, so the result does not depend on any single action having
    // been found.
    static bool PlayerEnabled() { return InputReceiver::Asset()->FindMap("Player")->IsEnabled(); }
};

// Supplies the predicate for enabling maps: it refuses the map whose name it holds and allows the
// others. One whose name was left unset therefore allows "Player".
struct MapLock : Object {
    bool Allows(const std::string& name) const { return name != locked; }
    std::string locked;
};

TEST_F(InputReceiverTest, TheShippedActionsAreFoundAndEnabledBeforeAnyScene) {
    using R = InputReceiver;
    // Pairs each accessor with the name its action must have, which would expose two accessors
    // that had their paths swapped.
    const std::pair<R::Action, const char*> actions[] = {{R::MovementVerticalAction(), "Movement Vertical"},
                                                         {R::MovementHorizontalAction(), "Movement Horizontal"},
                                                         {R::CameraVerticalAction(), "Camera Vertical"},
                                                         {R::CameraHorizontalAction(), "Camera Horizontal"},
                                                         {R::JumpAction(), "Jump"},
                                                         {R::CrouchAction(), "Crouch"},
                                                         {R::SprintAction(), "Sprint"},
                                                         {R::LightWalkAction(), "Light Walk"},
                                                         {R::InteractAction(), "Interact"},
                                                         {R::ZoomAction(), "Zoom"},
                                                         {R::AttackAction(), "Attack"},
                                                         {R::ReloadAction(), "Reload"},
                                                         {R::SwitchFireModeAction(), "Switch Fire Mode"},
                                                         {R::ScrollItemsAction(), "Scroll Items"},
                                                         {R::HideItemAction(), "Hide Item"},
                                                         {R::TossItemAction(), "Toss Item"},
                                                         {R::GrabObjectAction(), "Grab Object"},
                                                         {R::ThrowObjectAction(), "Throw Object"}};
    for (const auto& [action, name] : actions) {
        // The null check comes first, so an action that was not found fails under its name without
        // being dereferenced.
        EXPECT_TRUE(action && action->IsEnabled() && action->Name() == name) << name;
    }
    InputFeed::Press(Key::Space);
    Step();
    // A press counts as down only in the frame in which it arrives. The key is never released
    // here, yet the second step already gives false.
    EXPECT_TRUE(InputReceiver::GetButtonDown(INC::Jump));
    Step();
    EXPECT_FALSE(InputReceiver::GetButtonDown(INC::Jump));
}

TEST_F(InputReceiverTest, AConfigurationAnywhereRedirectsActions) {
    // The folder is arbitrary, because the configuration is found wherever it lies. A path that
    // leads to no action gives a null action, jumpPath moves Jump to the "Menu" action, and a path
    // left out, as for Attack, keeps its default.
    WriteAsset("Deep/Down", R"({"$type": "InputConfig", "zoomPath": "Player/Nothing", "jumpPath": "UI/Menu"})");
    Restart();
    EXPECT_FALSE(InputReceiver::ZoomAction());
    EXPECT_EQ(InputReceiver::JumpAction()->Name(), "Menu");
    EXPECT_TRUE(InputReceiver::AttackAction());
}

TEST_F(InputReceiverTest, TheLastPredicateDecidesWhetherAMapIsEnabled) {
    MapLock refusing;
    MapLock allowing;
    refusing.locked = "Player";
    // Order matters, because the answers are not combined: the last subscriber's answer is the one
    // that counts. Here the refusing one comes second and wins.
    InputReceiver::EnableMapPredicate.Add(&allowing, &MapLock::Allows);
    InputReceiver::EnableMapPredicate.Add(&refusing, &MapLock::Allows);
    // The map starts out enabled, so it has to be switched off before a refusal can be seen. The
    // refusing predicate does not stand in the way of disabling.
    InputReceiver::DisableMap("Player");
    InputReceiver::EnableMap("Player");
    // Unknown names are ignored by both calls and must not throw.
    InputReceiver::EnableMap("Nowhere");
    InputReceiver::DisableMap("Nowhere");
    EXPECT_FALSE(PlayerEnabled());

    // Subscribing the allowing lock again puts it last, so the map is enabled although the
    // refusing lock still says no.
    InputReceiver::EnableMapPredicate.Add(&allowing, &MapLock::Allows);
    InputReceiver::EnableMap("Player");
    EXPECT_TRUE(PlayerEnabled());

    // With no subscribers left, enabling needs nobody's consent.
    InputReceiver::EnableMapPredicate.Clear();
    InputReceiver::DisableMap("Player");
    InputReceiver::EnableMap("Player");
    EXPECT_TRUE(PlayerEnabled());
}

TEST_F(InputReceiverTest, TheHardwareCursorIsConfinedOrLocked) {
    // Hiding the cursor also locks it, and showing it confines it to the window, so mode and
    // visibility change together.
    InputReceiver::HardwareCursor(false);
    EXPECT_TRUE(Cursor::Mode() == CursorMode::Locked && !Cursor::IsVisible());
    InputReceiver::HardwareCursor(true);
    EXPECT_TRUE(Cursor::Mode() == CursorMode::Confined && Cursor::IsVisible());
}

} // namespace
} // namespace TarnwickFPSRuntime::CoreModules
