/*
 * Plays small clips on a spawned figure and compares poses, parameters and event calls with values
 * worked out by hand. The fixture builds the figure from JSON: Make takes any components, Control
 * wraps a controller for Make, and PlayClip wraps a single clip for Control. Clip events and state
 * behaviours end up in ClipCallLog on the figure, whose lists the tests read. Time moves in fixed
 * frames of an eighth of a second, so eight steps make one second and the expected blends come out
 * as round numbers.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/rendering/MeshRenderer.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Receives what clips send: its methods are registered by name so that events can call them, and
// each leaves a trace that a test can read.
class ClipCallLog final : public Component {
public:
    static void Describe(TypeBuilder<ClipCallLog>& type) {
        type.Method("Say", &ClipCallLog::Say)
            .Method("Weigh", &ClipCallLog::Weigh)
            .Method("Hide", &ClipCallLog::Hide)
            .Method("Hold", &ClipCallLog::Hold)
            .Method("SetGlow", &ClipCallLog::SetGlow);
    }

    void Say(const std::string& word) { words.push_back(word); }
    void Weigh(AnimationEvent event) { weights.push_back(event.weight); }
    // Switches off its own object in the middle of an event, which lets a test check that later
    // events of the same moment are held back.
    void Hide() { GetObject().SetActive(false); }
    // A missing clip would still leave an entry of 0, so an empty list means that the call was
    // never made.
    void Hold(Ref<AnimationClip> clip) { lengths.push_back(clip ? clip->Length() : 0.0f); }
    // Serves the channel `ClipCallLog.glow`. A channel's name leads to a setter, which is why the
    // data error for `heat` speaks of `SetHeat`.
    void SetGlow(float value) { glow = value; }

    std::vector<std::string> words;
    std::vector<float> weights;
    std::vector<float> lengths;
    float glow = 0.0f;
};

// Writes state changes into the same list as clip events. The animator's object must carry a
// ClipCallLog, as its presence is not checked.
class SayStateChanges final : public StateBehaviour {
    void OnStateEnter(Animator& animator, const StateInfo&) override { Say(animator, "enter"); }
    void OnStateExit(Animator& animator, const StateInfo&) override { Say(animator, "exit"); }
    void OnStateMachineEnter(Animator& animator) override { Say(animator, "group in"); }
    void OnStateMachineExit(Animator& animator) override { Say(animator, "group out"); }
    static void Say(Animator& animator, const std::string& word) { animator.GetComponent<ClipCallLog>()->Say(word); }
};

// Takes over root motion and turns it upwards: it rises by the distance that the animator would
// have moved the object.
class SidewaysRootMotion final : public Component, public RootMotionListener {
    void OnRootMotion() override {
        GetTransform().Translate(Axis::Up *
                                 Distance(GetComponent<Animator>()->RootPosition(), GetTransform().Position()));
    }
};

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        RegisterTypes<ClipCallLog, SayStateChanges, SidewaysRootMotion>();
        // An eighth is exact in binary, so summed frame times meet event and key times without
        // rounding.
        frameTime = 0.125f;
        // The clips At0, At4 and At8 hold the hand at that x, so a blended x gives the weights
        // away: halfway from At0 to At8 is 4. Their event at 0.25 records its weight.
        for (const int x : {0, 4, 8}) {
            WriteAsset(fmt::format("At{}", x), fmt::format(R"({{ "$type": "AnimationClip", "loop": true,
                "tracks": {{ "Hand": {{ "position": [{}, 0, 0] }} }}, "events": {{ "0.25": "Weigh" }} }})",
                                                           x));
        }
    }

    // Replaces the fixture's figure and the references into it, but leaves an earlier figure in
    // the world. The text must be one or more JSON members, as it is joined on behind the log
    // component.
    void Make(std::string_view components) {
        figure = Spawn(fmt::format(R"({{ "components": {{ "ClipCallLog": {{}}, {} }}, "children": [
            {{ "name": "Arm", "rotation": [0, 90, 0], "children": [
                {{ "name": "Hand", "position": [0, 1, 0], "components": {{ "MeshRenderer": {{
                    "mesh": {{ "blendShapes": ["open", "shut"], "parts": [{{ "box": 1 }}] }} }} }} }} ] }} ] }})",
                                   components));
        animator = figure->GetComponent<Animator>();
        log = figure->GetComponent<ClipCallLog>();
        hand = figure->GetTransform().FindDescendant("Hand");
    }
    void Control(std::string_view controller) {
        Make(fmt::format(R"("Animator": {{ "controller": {{ {} }} }})", controller));
    }
    void PlayClip(std::string_view clip) {
        Control(fmt::format(R"("states": {{ "Only": {{ "clip": {{ {} }} }} }})", clip));
    }
    float HandX() const { return hand->LocalPosition().x; }

    Ref<SceneObject> figure;
    Ref<Animator> animator;
    Ref<ClipCallLog> log;
    Ref<Transform> hand;
};

TEST_F(AnimatorTest, KeysAreSpreadLoopedAndInterpolated) {
    struct Case {
        const char* keys;
        bool loop;
        float time, expected;
    };
    // Two plain keys sit at 0 and 1 with a smooth step between them: at 0.25 that is 0.15625 of 8,
    // or 1.25. In a loop they sit at 0 and 0.5, so at 0.75 the value is halfway back, at 4. Keys
    // at 0.25 and 0.75 also join across the seam, which gives 4 at time 0. Without a loop, times
    // before the first key take its value, and the keys may be written out of order.
    const Case cases[] = {
        {"7", false, 0.5f, 7},
        {"[0, 8]", false, 0.25f, 1.25f},
        {"[0, 8]", true, 0.75f, 4},
        {"[0, 8, 8, 0]", false, 0.5f, 8},
        {R"({ "0": 0, "100%": 360 })", true, 0.25f, 90},
        {R"({ "0.25": 0, "0.75": 8 })", true, 0.0f, 4},
        {R"({ "0.75": 8, "0.25": 2 })", false, 0.0f, 2},
        {R"({ "interpolation": "Linear", "0": 0, "1": 8 })", false, 0.25f, 2},
        {R"({ "interpolation": "Step", "0": 0, "50%": 8 })", false, 0.49f, 0},
    };
    for (const Case& each : cases) {
        const Keyframes keys(Data::Parse(each.keys, "keys"), 1, {.loop = each.loop});
        EXPECT_NEAR(keys.Sample(each.time).x, each.expected, 1e-3f) << each.keys;
    }
}

TEST_F(AnimatorTest, AClipDrivesEveryKindOfChannelAndSurvivesAnInsertedParent) {
    Control(R"("parameters": { "Grip": 1 }, "states": { "Rest": {}, "Busy": { "clip": { "parameters": { "Grip": 0.25 },
        "tracks": { "Arm": [30, 0, 0], "Missing": [1, 2, 3], ".": { "ClipCallLog.glow": 3 }, "Arm/Hand": {
            "offset": [2, 0, 0], "scale": 2, "shape.1": 60, "MeshRenderer.enabled": false, "active": false } } } } })");
    const Ref<Transform> arm = hand->Parent();
    // The path `Arm/Hand` no longer leads to the hand after this, yet its channels must still
    // reach it.
    hand->SetParent(CreateObject("Hinge", arm)->GetTransform());
    const Ref<MeshRenderer> renderer = hand->GetComponent<MeshRenderer>();

    animator->Play("Busy");
    Step();
    // The turn of 30 comes on top of the arm's own 90, and likewise the offset of 2 is added to
    // the hand's resting place at height 1. The track for `Missing` finds no object and is passed
    // over.
    EXPECT_THAT(arm->LocalEulerAngles(), IsNear(Vec3(30, 90, 0), 0.01f));
    EXPECT_THAT(hand->LocalPosition(), IsNear(Vec3(2, 1, 0), 1e-4f));
    EXPECT_EQ(hand->LocalScale(), Vec3(2));
    EXPECT_EQ(renderer->BlendShapeWeight(1), 60);
    EXPECT_FALSE(renderer->IsEnabled() || hand->GetObject().IsActiveSelf());
    EXPECT_EQ(log->glow, 3);
    EXPECT_EQ(animator->GetFloat("Grip"), 0.25f);

    animator->Play("Rest");
    Step();
    // The state has no clip, so all that the last one drove goes back to its resting value,
    // switches and parameters included.
    EXPECT_THAT(hand->LocalPosition(), IsNear(Vec3(0, 1, 0), 1e-4f));
    EXPECT_TRUE(renderer->IsEnabled() && hand->GetObject().IsActiveSelf());
    EXPECT_EQ(animator->GetFloat("Grip"), 1);

    renderer->SetEnabled(false);
    Step();
    EXPECT_FALSE(renderer->IsEnabled()) << "a switch that no clip drives belongs to code";
}

TEST_F(AnimatorTest, AShapeChannelDrivesOnlyAShapeThatTheMeshHas) {
    struct Case {
        const char* channel;
        std::vector<float> weights;
    };
    // `shut` is the second shape, so the first is filled in with 0. An index past the end, a
    // negative one or one with trailing letters sets nothing.
    const Case cases[] = {
        {"shape.shut", {0, 40}}, {"shape.0", {40}}, {"shape.2", {}},
        {"shape.99999999", {}},  {"shape.-1", {}},  {"shape.1x", {}},
    };
    for (const Case& each : cases) {
        PlayClip(fmt::format(R"("tracks": {{ "Arm/Hand": {{ "{}": 40 }} }})", each.channel));
        Step();
        const auto weights = hand->GetComponent<MeshRenderer>()->BlendShapeWeights();
        EXPECT_EQ(std::vector<float>(weights.begin(), weights.end()), each.weights) << each.channel;
        // Each round builds a new figure; the step lets the old one go first.
        Destroy(figure);
        Step();
    }
}

TEST_F(AnimatorTest, ACrossFadeBlendsAndItsEventsCarryTheWeight) {
    Control(R"("states": { "A": "At0", "B": "At8", "C": "At4" })");
    Step(4);
    animator->CrossFade(HashName("B"), 1.0f);
    Step(4);
    // Half a second into a fade of one second, the hand is halfway between 0 and 8.
    EXPECT_FLOAT_EQ(HandX(), 4);
    // A was at full weight when its event fired. B reached its own event a quarter of the way into
    // the fade.
    EXPECT_THAT(log->weights, ElementsAre(1.0f, 0.25f));

    animator->CrossFade("Base Layer.A", 0.5f);
    Step();
    // The new fade starts from 4 and is a quarter done after one frame, which leaves 3.
    EXPECT_FLOAT_EQ(HandX(), 3) << "an interrupted fade goes on from the blended pose";
    Step(3);
    EXPECT_FLOAT_EQ(HandX(), 0);
    EXPECT_FALSE(animator->IsFading());

    // Restarting a state over and over must neither freeze nor overshoot the pose. Each frame
    // closes an eighth of the gap, so after 20 about 7 percent of the 4 units is left, near 3.7.
    for (int shot = 0; shot < 20; ++shot) {
        animator->CrossFade("C", 1.0f);
        Step();
        EXPECT_FLOAT_EQ(animator->CurrentState().progress, 0.125f);
    }
    EXPECT_GT(HandX(), 3.5f);
    EXPECT_LE(HandX(), 4.001f);
}

TEST_F(AnimatorTest, EventsFireOnceARoundEvenInLongFrames) {
    PlayClip(R"("length": 0.0625, "loop": true, "events": {
        "100%": { "call": "Say", "with": "end" }, "0": { "call": "Say", "with": "start" } })");
    Step();
    // A frame covers two rounds of this short clip: both ends of each round fire, and then the
    // start of the third.
    EXPECT_THAT(log->words, ElementsAre("start", "end", "start", "end", "start"));
    animator->SetFireEvents(false);
    Step();
    EXPECT_EQ(log->words.size(), 5u);

    PlayClip(R"("length": 0.25, "events": { "0": "Nobody", "100%": { "call": "Say", "with": "end" } })");
    Step(10);
    // The clip does not loop, so its end fires once however long the figure stays there. The event
    // without a receiver is likewise reported once.
    EXPECT_THAT(log->words, ElementsAre("end"));
    EXPECT_EQ(LogCount("has no receiver"), 1);

    WriteAsset("Mute", "{ \"$type\": \"AnimationClip\", \"length\": 0.25,\n  \"events\": { \"0\": \"Nobody\" } }");
    Control(R"("states": { "Only": "Mute" })");
    Step(2);
    EXPECT_EQ(LogCount("Mute.json:2: The animation event \"Nobody\""), 1) << "the warning names where the event is";
}

// So that what they name, such as a sound, is not read from disk in the middle of play.
TEST_F(AnimatorTest, EventArgumentsAreReadWhenTheAnimatorIsMade) {
    constexpr std::string_view Holding = R"("Animator": { "controller": { "states": { "Only": { "clip": {
        "length": 0.25, "events": { "0": { "call": "Hold", "with": "Cue" } } } } } } })";
    // The receiver on the animator's own object, and on an ancestor of it.
    for (const std::string& figure :
         {fmt::format(R"({{ "components": {{ "ClipCallLog": {{}}, {} }} }})", Holding),
          fmt::format(R"({{ "components": {{ "ClipCallLog": {{}} }}, "children": [{{ "components": {{ {} }} }}] }})",
                      Holding)}) {
        // Clears away the figure and the assets of the previous round, so that `Cue` is read
        // afresh.
        Restart();
        WriteAsset("Cue", R"({ "$type": "AnimationClip", "length": 2 })");
        const Ref<SceneObject> made = Spawn(figure);
        // The file changes once the figure exists. A clip read as late as the event would be 5
        // long instead of 2.
        WriteAsset("Cue", R"({ "$type": "AnimationClip", "length": 5 })");
        Step();
        EXPECT_THAT(made->GetComponent<ClipCallLog>()->lengths, ElementsAre(2.0f)) << figure;
    }

    Restart();
    PlayClip(R"("length": 0.25, "events": { "0": { "call": "Hold", "with": "Nowhere" } })");
    EXPECT_EQ(LogCount("there is no asset 'Nowhere'"), 1);
    Step();
    // With its argument missing, the event is not called at all, not even with null.
    EXPECT_TRUE(log->lengths.empty());
    EXPECT_TRUE(TakeError("there is no asset 'Nowhere'"));
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndTellBehaviours) {
    Control(R"("parameters": { "Speed": 0, "Aiming": false, "Fire": "Trigger" },
        "transitions": [{ "to": "Fire", "when": "Fire", "fade": 0 }, { "to": "Aim", "when": "Aiming", "fade": 0 }],
        "states": {
            "Idle": { "transitions": { "to": "Run", "when": ["Speed > 2", "!Aiming"] } },
            "Run": {},
            "Fire": { "speed": 2, "transitions": "Idle" },
            "Aim": { "behaviours": [{ "$type": "SayStateChanges" }], "states": { "Idle": {} } } })");
    // The condition asks for more than 2, so exactly 2 must not start the run.
    animator->SetFloat("Speed", 2);
    Step(2);
    EXPECT_TRUE(animator->CurrentState().Is("Base Layer.Idle"));

    animator->SetBool("Aiming", true);
    Step(3);
    // Two states are called Idle, so the full path is needed to tell them apart. Entering the
    // group is told before entering the state inside it, and leaving goes the other way round.
    EXPECT_TRUE(animator->CurrentState().Is("Base Layer.Aim.Idle"));
    EXPECT_THAT(log->words, ElementsAre("group in", "enter"));

    animator->SetBool("Aiming", false);
    animator->SetTrigger("Fire");
    animator->SetFloat("Speed", 3);
    Step(4);
    EXPECT_TRUE(animator->CurrentState().Is("Fire"));
    // The transition uses the trigger up.
    EXPECT_FALSE(animator->GetBool("Fire"));
    EXPECT_THAT(log->words, ElementsAre("group in", "enter", "exit", "group out"));
    // These frames pass the end of Fire, whose plain transition leads to Idle. Idle moves straight
    // on to Run, as Speed is 3 and Aiming is off.
    Step(2);
    EXPECT_TRUE(animator->CurrentState().Is("Run"));

    // Unknown states, layers and parameters are ignored, and the current state carries on.
    animator->CrossFade("Unknown", 0.1f);
    animator->CrossFade("Idle", 0.1f, 5);
    animator->SetTrigger("Unknown");
    Step();
    EXPECT_TRUE(animator->CurrentState().Is("Run"));
}

TEST_F(AnimatorTest, BlendsAndLayersShareThePose) {
    Control(R"("parameters": { "Speed": 0 },
        "states": { "Move": { "blend": "Speed", "clips": [[0, "At0"], [1, "At4"], [3, "At8"]] } },
        "layers": { "Upper": { "weight": 0.5, "states": { "Empty": {}, "Wave": "At0" } } })");
    // Between two thresholds the clips mix by distance: 2 lies halfway from 1 to 3, so x is
    // halfway from 4 to 8. Values outside the range take the nearest clip. The upper layer rests
    // in an empty state and leaves the pose alone.
    for (const auto& [speed, x] : {std::pair{-1.0f, 0.0f}, {0.25f, 1.0f}, {2.0f, 6.0f}, {9.0f, 8.0f}}) {
        animator->SetFloat("Speed", speed);
        Step();
        EXPECT_FLOAT_EQ(HandX(), x) << speed;
    }
    animator->Play("Wave");
    Step();
    // The upper layer now pulls the 8 below it towards 0 with a weight of one half.
    EXPECT_FLOAT_EQ(HandX(), 4);
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingResets) {
    Control(R"("parameters": { "Count": "Int" }, "states": { "A": "At4", "B": "At8",
        "Vanish": { "clip": { "events": { "0": ["Hide", { "call": "Say", "with": "late" }] } } } })");
    animator->Play("B");
    animator->SetInt("Count", 3);
    Step();
    animator->SetEnabled(false);
    hand->SetLocalPosition({});
    Step();
    // A disabled animator writes no pose, so the change made by hand stays; once enabled it
    // resumes in state B.
    EXPECT_EQ(HandX(), 0);
    animator->SetEnabled(true);
    Step();
    EXPECT_EQ(HandX(), 8);

    animator->Play("Vanish");
    Step();
    ASSERT_FALSE(figure->IsActiveSelf());
    // Coming back from inactive starts the controller over: the first state, parameters at their
    // defaults and one frame of progress. The word `late` was never said, as the object went
    // inactive before its turn.
    figure->SetActive(true);
    Step();
    EXPECT_EQ(HandX(), 4);
    EXPECT_EQ(animator->GetInt("Count"), 0);
    EXPECT_FLOAT_EQ(animator->CurrentState().progress, 0.125f);
    EXPECT_TRUE(log->words.empty());
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectUnlessAListenerDoes) {
    PlayClip(R"("loop": true, "rootVelocity": [0, 0, 2])");
    Transform& root = figure->GetTransform();
    root.SetEulerAngles({0, 90, 0});
    Step(8);
    // Without root motion applied the object stays put, while the velocity is still reported,
    // turned by the object's rotation from z to x.
    EXPECT_EQ(root.Position(), Vec3(0));
    EXPECT_THAT(animator->Velocity(), IsNear(Vec3(2, 0, 0), 1e-3f));
    animator->SetApplyRootMotion(true);
    Step(8);
    EXPECT_THAT(root.Position(), IsNear(Vec3(2, 0, 0), 1e-3f));
    figure->AddComponent<SidewaysRootMotion>();
    Step(8);
    // With a listener present the animator leaves the move to it, so x stays at 2 and the second's
    // worth of motion goes into height.
    EXPECT_THAT(root.Position(), IsNear(Vec3(2, 2, 0), 1e-3f));
}

TEST_F(AnimatorTest, AClipPlayerFadesBetweenClipsByName) {
    Make(R"("ClipPlayer": { "clips": ["At4", "At8"] })");
    Step();
    figure->GetComponent<ClipPlayer>()->CrossFade("At8", 0.25f);
    Step();
    // The first clip plays from the start, and one frame is half of this fade, so the hand is
    // midway from 4 to 8.
    EXPECT_FLOAT_EQ(HandX(), 6);
}

TEST_F(AnimatorTest, ATimelineWaitsPlaysOnceAndHoldsItsEnd) {
    Make(R"("TimelineDirector": { "onFinished": [{ "call": "@.->Say", "with": "done" }],
        "timeline": { "tracks": { "Hand": { "offset": [[1, 0, 0], [3, 0, 0]] } } } })");
    Step();
    // The director does nothing until told to play, so the hand is still at its resting place.
    EXPECT_EQ(HandX(), 0);
    for (int showing = 0; showing < 2; ++showing) {
        figure->GetComponent<TimelineDirector>()->Play();
        Step(4);
        // The offset runs from 1 to 3, and half a second in it is at 2. Later frames run past the
        // end and hold 3, and the second showing starts again from the beginning.
        EXPECT_FLOAT_EQ(HandX(), 2);
        Step(10);
        EXPECT_FLOAT_EQ(HandX(), 3);
    }
    EXPECT_THAT(log->words, ElementsAre("done", "done"));
}

TEST_F(AnimatorTest, MistakesInDataAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "transitions": "Nowhere" })", "no state \"Nowhere\""},
        {R"({ "transitions": { "to": "A", "when": "Sped > 1" } })", "no parameter \"Sped\""},
        {R"({ "clip": { "tracks": { "Arm": { "rotatoin": [0, 0, 0] } } } })", "rotatoin"},
        {R"({ "clip": { "tracks": { "Arm": { "ClipCallLog.heat": 1 } } } })", "SetHeat"},
        {R"({ "clip": { "events": { "2": "Hide" } } })", "not a time"},
    };
    // The error has to come while the figure is being built, before any frame is played, and to
    // contain the word that helps to find the mistake.
    for (const auto& [state, message] : cases) {
        EXPECT_THAT([&] { Control(fmt::format(R"("states": {{ "A": {} }})", state)); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

} // namespace
