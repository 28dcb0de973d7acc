/*
 * Tests how a viewer finds and uses interactive objects, and how scene events reach methods named
 * in data or registered in code. The fixture spawns one viewer at the origin; tests turn it with
 * Face, move it with WalkTo and tap keys with Press, and these helpers also advance the world so
 * that the result can be read. Switches append short marks to the shared `heard` string, while
 * InteractionDiary collects words on its own object. Expected strings therefore check the order of
 * events as well as their number.
 */
#include "characters/health/ObjectHealth.h"
#include "characters/interaction/InteractiveTimeline.h"
#include "characters/interaction/SceneEventHelpers.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules;

namespace {

// Records calls as words in `text`. Its three methods take a string, a bool and a transform, so
// that events with different arguments can be bound to it.
class InteractionDiary final : public Component {
public:
    static void Describe(TypeBuilder<InteractionDiary>& type) {
        // These names are what scene text refers to, as in "@.->WriteState"; renaming one here
        // breaks the JSON that calls it.
        type.Method("Write", &InteractionDiary::Write)
            .Method("WriteState", &InteractionDiary::WriteState)
            .Method("WriteName", &InteractionDiary::WriteName);
    }
    void Write(const std::string& word) { text += word + " "; }
    void WriteState(bool on) { Write(on ? "true" : "false"); }
    void WriteName(Ref<Transform> who) { Write(who->Name()); }

    std::string text;
};

/// A viewer at the origin that looks along +z, and has a body on layer 31.
class InteractionTest : public WorldTest {
protected:
    InteractionTest() {
        RegisterTypes<InteractionDiary>();
        viewer =
            Spawn(R"({ "name": "Viewer", "layer": 31, "components": { "InteractiveObjectViewer": { "viewPoint": "@." },
            "SphereCollider": { "radius": 0.2 }, "RigidBody": { "isKinematic": true } } })");
    }

    /// A switch whose timeline lifts its lever, and that writes what happens to it into `heard`.
    Ref<InteractiveTimeline> AddSwitch(std::string name, Vec3 position, std::string_view fields) {
        // The switch is made at height 50, away from the viewer at the origin, and moved into
        // place before any step runs. Doubled braces are literal ones for fmt. `fields` follows a
        // comma in the text, so it is written without a leading one.
        const auto object = Spawn(fmt::format(R"({{ "position": [0, 50, 0], "components": {{
            "BoxCollider": {{ "size": 0.5, "isTrigger": true }},
            "TimelineDirector": {{ "timeline": {{ "length": 0.1, "tracks": {{ "Lever": {{ "offset": [[0, 0, 0], [0, 1, 0]] }} }} }} }},
            "InteractiveTimeline": {{ "playableDirector": "@.", {} }} }}, "children": [{{ "name": "Lever" }}] }})",
                                              fields));
        object->GetTransform().SetPosition(position);
        const auto made = object->GetComponent<InteractiveTimeline>();
        // The marks are "+" with name and code for becoming active, "-" for being released and "!"
        // for being executed: "+a0 !a -a " is one full use of switch a.
        made->OnBecomeActiveCallback.Add(
            made.Get(), [=, this](Ref<Transform>, int code) { heard += fmt::format("+{}{} ", name, code); });
        // The owner is `ear` and not the switch, so it outlives a destroyed switch; one test
        // destroys its switch and still expects to read "-a ".
        made->OnBecomeInactiveCallback.Add(&ear, [=, this] { heard += "-" + name + " "; });
        made->OnExecutedCallback.Add(&ear, [=, this] { heard += "!" + name + " "; });
        return made;
    }
    void Face(float yaw) {
        viewer->GetTransform().SetRotation(FromEuler(0, yaw, 0));
        Step();
    }
    void Press(Key key = Key::E) {
        InputFeed::Tap(key);
        Step();
    }
    void WalkTo(Vec3 position) {
        viewer->GetTransform().SetPosition(position);
        Run(0.1f);
    }
    // Reading also empties the record, so an expectation covers just what happened since the
    // previous read.
    std::string Heard() { return std::exchange(heard, {}); }

    static constexpr const char* ByView = R"("invokeType": "Viewer", "inputPath": "Interact")";
    Ref<SceneObject> viewer;
    std::string heard;
    // As the last member it is destroyed first, before the `heard` string that its callbacks write
    // to; keep it below that member.
    Object ear; ///< Owns the subscriptions, so that they end before the world does.
};

} // namespace

TEST_F(InteractionTest, OnlyTheObjectInSightIsActive) {
    AddSwitch("a", {0, 0, 1.5f}, ByView);
    AddSwitch("b", {1.5f, 0, 0}, ByView);
    // This one lies on the line of sight at 270 degrees, but its near face is 2.1 - 0.25 = 1.85 m
    // away, which is out of reach.
    AddSwitch("far", {-2.1f, 0, 0}, ByView);
    Spawn(R"({ "position": [0, 0, -1.5], "components": { "BoxCollider": {} } })");
    Face(0);
    Face(90);
    Press();
    // Turning away releases a before b becomes active, and the key press then reaches b alone.
    EXPECT_EQ(Heard(), "+a0 -a +b0 !b ");
    Face(180);
    Press();
    EXPECT_EQ(Heard(), "-b ") << "a wall in reach lets it go";
    Face(90);
    Face(270);
    Press();
    EXPECT_EQ(Heard(), "+b0 -b ") << "and so does nothing in reach";
}

TEST_F(InteractionTest, AHiddenObjectIsReleasedAndMustBeSeenAgain) {
    const auto object = AddSwitch("a", {0, 0, 1.5f}, ByView);
    const auto hideAndShow = [&] {
        object->GetObject().SetActive(false);
        object->GetObject().SetActive(true);
    };
    Step();
    hideAndShow();
    // Hiding and showing happen within one frame. In the step of this press the switch is released
    // and seen anew, so the press does not execute it: no "!a" is heard.
    Press();
    EXPECT_EQ(Heard(), "+a0 -a +a0 ");
    Destroy(object->GetObject());
    Step(2);
    EXPECT_EQ(Heard(), "-a ");
}

TEST_F(InteractionTest, ASingleUseTimelinePlaysOnceAndItsCodeFollows) {
    const auto object = AddSwitch("a", {0, 0, 1.5f}, fmt::format(R"({}, "executeOnce": true)", ByView));
    std::string codes;
    object->OnCalculateMessageCodeCallback.Add(object.Get(),
                                               [&](Ref<Transform>, int code) { codes += std::to_string(code); });
    Step();
    Press();
    Press();
    Run(0.35f);
    // The code is calculated as 0 once and as 1 twice, while the second press adds no further
    // "!a".
    EXPECT_EQ(codes, "011");
    EXPECT_EQ(Heard(), "+a0 !a ");
    EXPECT_NEAR(Find("Lever")->GetTransform().LocalPosition().y, 1.0f, 1e-3f);

    object->ResetExecution();
    // The reset alone would permit another run, but a switch that is not interactable ignores the
    // press. It is not released either: no "-a" or "+a" is heard.
    object->Interactable(false);
    Press();
    EXPECT_EQ(Heard(), "");
    object->Interactable(true);
    Press();
    EXPECT_EQ(Heard(), "!a ");
}

TEST_F(InteractionTest, ATriggerObjectHeedsItsLayersAndWorksWithoutAnAction) {
    AddSwitch("open", {0, 5, 0}, R"("cullingLayer": "Everything")");
    EXPECT_TRUE(TakeError("no input action"));
    // Without a cullingLayer this switch does not react to the viewer's layer 31, and the one
    // below waits to be seen, not touched. Walking in therefore executes just "open", with no key
    // pressed.
    AddSwitch("picky", {0, 5, 0}, R"("inputPath": "Interact")");
    AddSwitch("viewed", {0, 5, 0}, fmt::format(R"({}, "cullingLayer": "Everything")", ByView));
    WalkTo({0, 5, 0});
    EXPECT_EQ(Heard(), "!open ");

    WalkTo({0, 5, -1.5f});
    Heard();
    Destroy(viewer);
    Step();
    // Destroying the viewer must let go of what it had in sight. The name is left unchecked, as
    // the three switches share one place.
    EXPECT_THAT(Heard(), testing::StartsWith("-"));
}

TEST_F(InteractionTest, APickupWithoutItsPoolIsHiddenOnceTakenAndSaysWhy) {
    const auto health = viewer->AddComponent<ObjectHealth>();
    health->TakeDamage(60, {});
    const auto kit =
        Spawn(R"({ "position": [0, 5, 0], "components": { "SphereCollider": { "radius": 0.3, "isTrigger": true },
        "AidKit": { "healthPoint": 20, "inputPath": "Interact", "cullingLayer": "Everything", "disposeMode": "PushInPool" } } })");
    for (int visit = 0; visit < 2; ++visit) {
        WalkTo({0, 5, 0});
        WalkTo({});
    }
    // The damage leaves 100 - 60 = 40 and the kit adds 20 on the first visit. A kit still present
    // on the second would bring the sum to 80.
    EXPECT_EQ(health->GetHealth(), 60.0f);
    EXPECT_FALSE(kit->IsActiveSelf());
    EXPECT_TRUE(TakeError("needs a poolObject"));
}

TEST_F(InteractionTest, TriggerTouchesReachDataAndCodeWhileEnabled) {
    const auto zone =
        Spawn(R"({ "position": [0, 5, 0], "components": { "BoxCollider": { "isTrigger": true }, "InteractionDiary": {},
        "TriggerEventReceiver": { "enabled": false, "onEnterEvent": ["@.->WriteName"], "onExitEvent": [{ "call": "@.->Write", "with": "out" }] } } })");
    const auto receiver = zone->GetComponent<TriggerEventReceiver>();
    const auto diary = zone->GetComponent<InteractionDiary>();
    int stays = 0;
    receiver->RegisterStayEvent(diary.Get(), [&] { ++stays; });
    receiver->RegisterExitEvent(diary.Get(), &InteractionDiary::WriteName);
    const auto visit = [&] {
        WalkTo({0, 5, 0});
        WalkTo({});
        return std::exchange(diary->text, {});
    };
    EXPECT_EQ(visit(), "");
    receiver->SetEnabled(true);
    // Entering writes the name through the scene data; leaving runs the data's "out" before the
    // handler registered in code.
    EXPECT_EQ(visit(), "Viewer out Viewer ");
    EXPECT_NEAR(stays, 4, 1);
    receiver->RemoveExitEvent(diary.Get(), &InteractionDiary::WriteName);
    receiver->RemoveAllEnterEvents();
    // The remaining "Viewer" comes from the entry call in the scene data, which
    // RemoveAllEnterEvents leaves in place; the code's exit handler is gone.
    EXPECT_EQ(visit(), "Viewer out ");
}

TEST_F(InteractionTest, AToggleFlipsOnItsActionAndCanBeRelayed) {
    WriteAsset("Toggle", R"({ "components": { "InteractionDiary": {},
        "ToggleInputEvent": { "onToggleEvent": ["@.->WriteState"],
            "onActiveEvent": [{ "call": "@.->Write", "with": "on" }], "onDiactiveEvent": [{ "call": "@.->Write", "with": "off" }] },
        "EventCallbackReceiver": { "callbacks": [{ "target": "@.:ToggleInputEvent", "eventName": "OnToggleCallback",
            "arg": [{ "call": "@.->Write", "with": "relayed" }] }] } } })");
    // The cases are an action named by path, a binding of its own that starts switched on, and no
    // action at all. Starting on writes nothing by itself, so the second text begins with "off".
    const std::pair<const char*, const char*> cases[] = {
        {R"("path": "Player/Interact")", "on true relayed off false relayed "},
        {R"("useInputReceiver": false, "awakeToggle": true, "input": { "bindings": ["<Keyboard>/e"] })",
         "off false relayed on true relayed "},
        {"", ""}};
    for (const auto& [fields, expected] : cases) {
        const auto toggle = Spawn(
            fmt::format(R"({{ "$extends": "Toggle", "components": {{ "ToggleInputEvent": {{ {} }} }} }})", fields));
        Press();
        Press();
        toggle->SetActive(false);
        // The press after deactivation must add no words.
        Press();
        EXPECT_EQ(toggle->GetComponent<InteractionDiary>()->text, expected);
    }
}

TEST_F(InteractionTest, ACursorHandlerSetsTheCursorAtCreation) {
    Spawn(R"({ "components": { "CursorHandler": { "action": "Hide" } } })");
    EXPECT_EQ(Cursor::Mode(), CursorMode::Locked);
    Spawn(R"({ "components": { "CursorHandler": {} } })");
    // The later handler wins although the first still exists, and no step is needed in between.
    EXPECT_EQ(Cursor::Mode(), CursorMode::Confined);
}
