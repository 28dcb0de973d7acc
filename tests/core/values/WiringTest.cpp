/*
 * Traces a call wired up in data from a key press to a method. The tap raises the jump action,
 * WiredLever raises its event, the trigger in WiredRelay answers with its stored argument, and the
 * relay's functions call methods on WiredBell. The bell and the relay write down what reached
 * them, and the tests compare those strings. Types are registered before the scene that names them
 * is loaded, and a CustomEvent is initialized before it is invoked.
 */
#include "core/input/InputReceiver.h"
#include "core/values/AnimatorState.h"
#include "core/values/CallbackEvent.h"
#include "core/values/CustomEvent.h"
#include "core/values/CustomValue.h"
#include "engine/input/InputFeed.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace {

/// Raises `OnPulled` when the player jumps.
struct WiredLever final : Component {
    static void Describe(TypeBuilder<WiredLever>& type) {
        type.Event("OnPulled", &WiredLever::OnPulled)
            .Event("OnHidden", &WiredLever::OnHidden, Visibility::NonPublic)
            .Event("OnWide", &WiredLever::OnWide);
    }

    void OnEnable() override { InputReceiver::JumpAction()->OnPerformed.Add(this, &WiredLever::Pull); }
    // The values raised here differ from what the relay stores, so a test can tell which of the
    // two arrived.
    void Pull() { OnPulled.Raise(1, "ignored"); }

    Event<int, std::string> OnPulled;
    Event<> OnHidden;
    Event<int, int, int, int> OnWide;
};

/// Calls its functions when the wired event is raised.
struct WiredRelay final : Component {
    static void Describe(TypeBuilder<WiredRelay>& type) {
        type.Field("trigger", &WiredRelay::trigger)
            .Field("functions", &WiredRelay::functions)
            .Field("customDatas", &WiredRelay::customDatas);
    }

    // Runs for each relay, copies included, so that each binds to its own trigger and to the
    // components beside it. A function has to be bound before Fire invokes it.
    void OnCreate() override {
        trigger.RegisterCallback(this, &WiredRelay::Fire);
        for (CustomEvent& function : functions) {
            function.Initialize(this);
        }
    }

    // The state is the argument stored in the trigger's data, `Swing` in the scene below, not a
    // value the lever raised.
    void Fire(const AnimatorState& state) {
        played += state.GetName();
        for (const CustomEvent& function : functions) {
            function.Invoke();
        }
    }

    CallbackEvent<AnimatorState> trigger;
    std::vector<CustomEvent> functions;
    CustomDatas customDatas;
    // Grows with each call, so the text also shows how often the relay was reached.
    std::string played;
};

struct WiredChime : Component {
    static void Describe(TypeBuilder<WiredChime>& type) { type.Method("Mute", &WiredChime::Mute); }
    void Mute() { heard += "chime muted "; }

    std::string heard;
};

// Offers the awkward cases for lookup by name: two methods registered as Ring with different
// parameters, and a Mute that the base class registers too.
struct WiredBell final : WiredChime {
    static void Describe(TypeBuilder<WiredBell>& type) {
        type.Base<WiredChime>()
            .Method("Ring", &WiredBell::Ring)
            .Method("Ring", &WiredBell::RingFor)
            .Method("Mute", &WiredBell::Mute)
            .Method("Face", &WiredBell::Face)
            .Method("Follow", &WiredBell::Follow);
    }

    void Ring() { heard += "ring "; }
    void RingFor(float seconds) { heard += fmt::format("ring {} ", seconds); }
    // Hides the base method rather than overriding it, as that one is not virtual, so the words
    // written show which registration was bound.
    void Mute() { heard += "bell muted "; }
    void Face(Ref<WiredChime> other) { heard += other ? "face " : "face nothing "; }
    void Follow(Ref<WiredBell>) { heard += "follow "; }
};

class WiringTest : public WorldTest {
protected:
    WiringTest() {
        RegisterTypes<WiredLever, WiredRelay, WiredBell>();
        LoadScene(R"([{ "name": "Machine", "children": [
            { "name": "Lever", "components": { "WiredLever": {} } },
            { "name": "Relay", "components": { "WiredBell": {}, "WiredRelay": {
                "trigger": { "target": "@Lever:WiredLever", "eventName": "OnPulled", "arg": "Swing" },
                "functions": [{ "type": "WiredBell", "function": "Ring",
                                "parameters": [{ "parameterType": "Float", "floatParameter": 2.5 }] }],
                "customDatas": { "price": { "numberValue": 40 } } } } } ] }])");
        lever = Get<WiredLever>("Lever");
        relay = Get<WiredRelay>("Relay");
        bell = Get<WiredBell>("Relay");
    }

    // The steps give the tap time to pass through the input system before a test looks at the
    // outcome.
    void Jump() {
        InputFeed::Tap(Key::Space);
        Step(3);
    }

    // Builds a call from JSON fields, which are joined on after the type and so must not begin
    // with a comma. The reader gets the bell's object, against which a reference such as
    // `@.:WiredBell` is resolved. The type named is the base class, although the component on the
    // object is a WiredBell.
    CustomEvent ReadCall(const std::string& fields) {
        CustomEvent call;
        Reader reader(&bell->GetObject());
        ReadValue(call, Data::Parse(R"({ "type": "WiredChime", )" + fields + "}", "call"), reader);
        return call;
    }

    Ref<WiredLever> lever;
    Ref<WiredRelay> relay;
    Ref<WiredBell> bell;
};

TEST_F(WiringTest, AnInputReachesTheWiredMethodInTheSceneAndInItsCopy) {
    const Ref<SceneObject> copy = Instantiate(Find("Machine"));
    Jump();
    EXPECT_EQ(relay->played, "Swing");
    EXPECT_EQ(bell->heard, "ring 2.5 ");

    Destroy(lever);
    Step();
    Jump();
    const Ref<WiredRelay> copiedRelay = copy->GetComponentInChildren<WiredRelay>();
    EXPECT_EQ(relay->played, "Swing");
    // Both relays heard the first jump. The second reached the copy alone, which proves that its
    // trigger points at the copied lever and not at the destroyed original.
    EXPECT_EQ(copiedRelay->played, "SwingSwing");
    EXPECT_EQ(copiedRelay->customDatas["price"].numberValue, 40.0f);
}

TEST_F(WiringTest, AHolderIsCalledWhileInactiveButNotOnceDestroyed) {
    // The relay's function stays bound to the bell, so the later call must also get past a target
    // that is gone.
    Destroy(bell);
    Step();
    relay->GetObject().SetActive(false);
    // The argument is read when the event is raised, so a change made after registration still
    // counts.
    relay->trigger.SetArg("Changed");
    lever->Pull();
    EXPECT_EQ(relay->played, "Changed");

    Destroy(relay);
    Step();
    lever->Pull();
    // A handler whose owner has been destroyed is dropped from the event instead of piling up.
    EXPECT_FALSE(lever->OnPulled.HasHandlers());
}

TEST_F(WiringTest, EachFormReachesItsOwnKindsOfEvent) {
    // Each digit stands for the wiring with that many stored arguments, and the expected text
    // lists those that were called. The event with four parameters is reached by none, and names
    // are matched with their case.
    const std::pair<std::string, std::string> cases[] = {
        {"OnPulled", "012"}, {"OnHidden", "02"}, {"OnWide", ""}, {"onpulled", ""}};
    for (const auto& [name, expected] : cases) {
        CallbackEvent<> none;
        CallbackEvent<char> one;
        CallbackEvent<char, int> two;
        for (CallbackEventBase* wiring : std::initializer_list<CallbackEventBase*>{&none, &one, &two}) {
            wiring->SetTarget(lever);
            wiring->SetEventName(name);
        }
        std::string calls;
        none.RegisterCallback(bell.Get(), [&] { calls += '0'; });
        // Registering a null callback, here and in the next line, must add nothing: each digit may
        // appear just once.
        none.RegisterCallback(bell.Get(), nullptr);
        one.RegisterCallback(bell.Get(), static_cast<void (WiredBell::*)(char)>(nullptr));
        one.RegisterCallback(bell.Get(), [&](char stored) { calls += stored; });
        two.RegisterCallback(bell.Get(), [&](char stored, int) { calls += stored; });
        one.SetArg('1');
        two.SetArg1('2');

        lever->Pull();
        lever->OnHidden.Raise();
        lever->OnWide.Raise(0, 0, 0, 0);
        EXPECT_EQ(calls, expected) << name;
    }
}

TEST_F(WiringTest, ACustomEventBindsByExactTypesAndPrefersTheBaseClass) {
    const std::string self = R"("parameters": [{ "parameterType": "Object", "objectParameter": "@.:WiredBell" }])";
    // An Integer argument does not turn into the float that RingFor takes, so nothing is called. A
    // WiredBell reference fits Follow exactly but not Face, which asks for a WiredChime, while an
    // empty reference does bind to Face and arrives as null.
    const std::pair<std::string, std::string> cases[] = {
        {R"("function": "Ring")", "ring "},
        {R"("function": "Ring", "parameters": [{ "parameterType": "Integer" }])", ""},
        {R"("function": "Mute")", "chime muted "},
        {R"("function": "Follow", )" + self, "follow "},
        {R"("function": "Face", )" + self, ""},
        {R"("function": "Face", "parameters": [{ "parameterType": "Object" }])", "face nothing "}};
    for (const auto& [fields, expected] : cases) {
        CustomEvent call = ReadCall(fields);
        // Any component on the object will do as the starting point; the relay shares its object
        // with the bell.
        call.Initialize(relay);
        call.Invoke();
        // Taking the text out also clears it, so that one case cannot leak into the next.
        EXPECT_EQ(std::exchange(bell->heard, ""), expected) << fields;
    }
}

TEST_F(WiringTest, InitializingAgainKeepsTheArgumentsButNotTheBinding) {
    CustomEvent call = ReadCall(R"("function": "Ring", "parameters": [{ "floatParameter": 3 }])");
    // The lever's object holds no chime, so this binds nothing and the call that follows is
    // silent. The stored 3 survives for the next attempt.
    call.Initialize(lever);
    call.Invoke();
    call.Initialize(relay);
    call.Invoke();
    const Ref<WiredChime> chime = CreateObject("Chime")->AddComponent<WiredChime>();
    // A plain WiredChime has no Ring. Were the old binding kept, the bell would ring a second
    // time.
    call.Initialize(chime);
    call.Invoke();
    EXPECT_EQ(bell->heard, "ring 3 ");
    EXPECT_EQ(chime->heard, "");
}

} // namespace
