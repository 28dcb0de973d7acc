/*
 * Follows objects and components through their lives: creation, frames, reparenting, scene changes
 * and the end of a run. A HookProbe writes a line for each hook it receives, and a test may attach
 * a reaction to such a line to interfere at that very moment. The tests then compare the order of
 * the lines left in the trace. Destruction and scene changes take effect during a step, so most
 * tests act, step and then look.
 */
#include "engine/objects/Scenes.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared by the probes and emptied when a run ends, so one test's lines do not reach the next.
RunLong<std::vector<std::string>> trace;
/// What a probe does in a hook, keyed by the trace line of that hook.
RunLong<std::map<std::string, std::function<void()>>> reactions;

/// Writes "hook name" to the trace for each hook.
class HookProbe final : public Component {
public:
    // Makes Ping known by name, which CallLater("Ping", ...) needs.
    static void Describe(TypeBuilder<HookProbe>& type) { type.Method("Ping", &HookProbe::Ping); }

    // Waits before its first note, so starting the routine writes nothing and a line appears when
    // a later stage resumes it.
    Routine Loop() {
        for (;;) {
            co_yield NextFrame{};
            Note("routine");
        }
    }

private:
    void Note(std::string_view hook) {
        const std::string line = fmt::format("{} {}", hook, Name());
        trace->push_back(line);
        // Takes the reaction out of the map before calling it. It thus runs once, even if it sets
        // off the same hook again, and may itself register others. The line is already in the
        // trace by then.
        if (auto reaction = reactions->extract(line)) {
            reaction.mapped()();
        }
    }

    void Ping() { Note("ping"); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
};

class ObjectsTest : public WorldTest {
protected:
    ObjectsTest() {
        RegisterTypes<HookProbe>();
        // The delays below are counted in frames of this length.
        frameTime = 0.02f;
    }

    /// "A" with the child "B", and "C", each with a probe.
    void LoadFamily() {
        // The names matter to the tests: children follow their parent in the trace, and B has the
        // path "A/B".
        LoadScene(R"([{ "name": "A", "components": { "HookProbe": {} },
                        "children": [{ "name": "B", "components": { "HookProbe": {} } }] },
                      { "name": "C", "components": { "HookProbe": {} } }])");
    }

    static std::vector<std::string> Take(std::string_view containing = "") {
        // Empties the whole trace, including the lines that the filter then drops, so a later call
        // sees just what came after this one.
        std::vector<std::string> lines = std::exchange(*trace, {});
        std::erase_if(lines, [&](const std::string& line) { return line.find(containing) == line.npos; });
        return lines;
    }
    static void On(const std::string& line, std::function<void()> reaction) { (*reactions)[line] = reaction; }
};

TEST_F(ObjectsTest, SceneRunsCreationsThenEnablesThenStarts) {
    LoadFamily();
    EXPECT_THAT(Take(), ElementsAre("create A", "create B", "create C", "enable A", "enable B", "enable C", "start A",
                                    "start B", "start C"));
}

TEST_F(ObjectsTest, FrameRunsItsStagesInOrder) {
    const Ref<HookProbe> probe = CreateObject("A")->AddComponent<HookProbe>();
    probe->StartRoutine(probe->Loop());
    probe->CallLater("Ping", 0.0f);
    // Asked for twice, and before the frame. The object still goes through the whole frame and
    // gets its last hooks once.
    Destroy(probe->GetObject());
    Destroy(probe->GetObject());
    Step();
    EXPECT_THAT(Take(), ElementsAre("create A", "enable A", "start A", "physics A", "update A", "routine A", "ping A",
                                    "late A", "disable A", "destroy A"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Name(), NullReferenceError);
}

TEST_F(ObjectsTest, InactiveObjectIsCreatedAtFirstActivationAndStartsOnce) {
    const auto object =
        Spawn(R"({ "name": "A", "active": false, "components": { "HookProbe": { "enabled": false } } })");
    Step();
    // Not even creation has happened, since the object has not been active yet.
    EXPECT_THAT(Take(), IsEmpty());
    object->SetActive(true);
    Step();
    // Activation creates the component, but as it is itself disabled it is neither enabled nor
    // started.
    EXPECT_THAT(Take(), ElementsAre("create A"));

    object->GetComponent<HookProbe>()->SetEnabled(true);
    Step();
    // Switching off and on enables the component again but must not start it a second time.
    object->SetActive(false);
    object->SetActive(true);
    Step();
    EXPECT_THAT(Take("start"), ElementsAre("start A"));
}

TEST_F(ObjectsTest, CreationHookMayReparentItsAncestor) {
    // Moves the tree while the scene is still running its creation hooks. B must neither be missed
    // nor visited twice.
    On("create B", [&] { Find("A")->GetTransform().SetParent(CreateObject("Hinge")->GetTransform()); });
    LoadFamily();
    EXPECT_EQ(Find("B")->Path(), "Hinge/A/B");
    EXPECT_THAT(Take(" B"), ElementsAre("create B", "enable B", "start B"));
}

TEST_F(ObjectsTest, HookMayDeactivateObjectsThatHaveNotHadTheirTurn) {
    // A is hidden in its own creation hook, so B, below it, is not created and A is not enabled. C
    // is unaffected.
    On("create A", [&] { Find("A")->SetActive(false); });
    LoadFamily();
    EXPECT_THAT(Take(), ElementsAre("create A", "create C", "enable C", "start C"));

    Find("A")->SetActive(true);
    // C was enabled before A and B here and updates first, so hiding A costs both of them their
    // turn in a frame that has already begun.
    On("update C", [&] { Find("A")->SetActive(false); });
    Step();
    EXPECT_THAT(Take("update"), ElementsAre("update C"));
}

TEST_F(ObjectsTest, DisableHookMayRescueAChildAndDoomOthers) {
    LoadFamily();
    // Runs while A is being destroyed. B leaves the tree in time to survive, and C, doomed only
    // now, still goes in the same step.
    On("disable A", [&] {
        Find("B")->GetTransform().SetParent(nullptr);
        Destroy(Find("C"));
    });
    Destroy(Find("A"));
    Step();
    EXPECT_THAT(Take("destroy"), ElementsAre("destroy A", "destroy C"));
    EXPECT_TRUE(Get<HookProbe>("B")->IsActiveAndEnabled());
}

TEST_F(ObjectsTest, ExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    LoadFamily();
    // Following an empty reference throws. The error is logged with the path and type of the
    // component whose hook it was, and C still gets its update.
    On("update B", [] { Ref<HookProbe>()->Name(); });
    Step();
    EXPECT_TRUE(TakeError("A/B (HookProbe): followed an empty or destroyed reference to HookProbe"));
    EXPECT_THAT(Take("update"), ElementsAre("update A", "update B", "update C"));
}

TEST_F(ObjectsTest, DelayedDestructionCountsScaledTimeAndCanTakeOneComponent) {
    LoadFamily();
    const Ref<HookProbe> probe = Get<HookProbe>("A");
    // Keeps the reference as a key past the death of its component. The order of references must
    // not change then, or the lookup below would miss it. Nor may a dead one count as equal to
    // null.
    const std::set<Ref<HookProbe>> keys{probe};
    const Ref<SceneObject> c = Find("C");
    Destroy(c, 0.1f); // Five frames of 0.02 s, whose sum falls short of 0.1 by a rounding error.
    Step(4);
    EXPECT_TRUE(c);
    Step();
    EXPECT_FALSE(c);

    // At half speed the delay of 1 second lasts 2 seconds of running: the probe is there after 1.9
    // and gone after 2.1. Its object stays.
    Time::SetScale(0.5f);
    Destroy(probe, 1.0f);
    Run(1.9f);
    EXPECT_TRUE(probe);
    Run(0.2f);
    EXPECT_FALSE(Find("A")->GetComponent<HookProbe>());
    EXPECT_TRUE(keys.contains(probe));
    EXPECT_FALSE(keys.contains(nullptr));
}

TEST_F(ObjectsTest, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    LoadScene(R"([{ "name": "Parent", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2 },
                  { "name": "Child", "position": [0, 0, 3] }])");
    Transform& child = *Get<Transform>("Child");
    child.SetParent(Get<Transform>("Parent"));
    EXPECT_THAT(child.Position(), IsNear(Vec3(0, 0, 3), 1e-4f));
    // The offset from the parent is (-1, 0, 3). Undoing the turn of 90 degrees gives (-3, 0, -1),
    // and halving it for the scale of 2 gives (-1.5, 0, -0.5).
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(-1.5f, 0, -0.5f), 1e-4f));
    EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1), 1e-4f));
    Get<Transform>("Parent")->Translate({0, 5, 0});
    EXPECT_NEAR(child.Position().y, 5.0f, 1e-4f);
    // The child is below Parent, so this would close a loop.
    EXPECT_THROW(Get<Transform>("Parent")->SetParent(child), std::invalid_argument);

    // Keeps the local numbers instead, which without a parent become the world position, so the
    // child jumps.
    child.SetParent(nullptr, KeepPose::Local);
    EXPECT_THAT(child.Position(), IsNear(Vec3(-1.5f, 0, -0.5f), 1e-4f));
}

TEST_F(ObjectsTest, NothingIsMadeUnderATemplate) {
    WriteAsset("Shelf", R"({ "name": "Shelf" })");
    // This is the template itself, not a copy in the world. Creating, copying and moving under it
    // are each refused, and must be refused before a child is attached.
    Transform& shelf = Assets::Load<SceneObject>("Shelf")->GetTransform();
    const Ref<SceneObject> loose = CreateObject("Loose");
    EXPECT_THROW(CreateObject("Stray", shelf), std::invalid_argument);
    EXPECT_THROW(Instantiate(loose, {.parent = shelf}), std::invalid_argument);
    EXPECT_THROW(loose->GetTransform().SetParent(shelf), std::invalid_argument);
    EXPECT_EQ(shelf.ChildCount(), 0);
}

TEST_F(ObjectsTest, PhysicsStandsWhilePausedAndCatchingUpIsBounded) {
    LoadFamily();
    Time::SetScale(0.0f);
    Step(3);
    EXPECT_THAT(Take("physics"), IsEmpty());

    Time::SetScale(1.0f);
    // One frame of a whole minute. Physics makes up for at most 16 steps of it, so that a long
    // stall does not cause a longer one.
    GetWorld().Step(60.0f);
    EXPECT_EQ(Take("physics A").size(), 16);

    // A step of zero would never use up the frame's time, so it turns physics off.
    Time::SetFixedStep(0.0f);
    Step();
    EXPECT_THAT(Take("physics"), IsEmpty());
}

TEST_F(ObjectsTest, SingleLoadEndsPendingWorkButSparesKeptRoots) {
    WriteAsset("Scenes/Next", R"({ "objects": [{ "name": "D" }] })");
    LoadFamily();
    // Gives each probe a routine and a delayed call that are still pending when the scene is
    // replaced.
    for (const auto& probe : FindComponents<HookProbe>()) {
        probe->StartRoutine(probe->Loop());
        probe->CallLater("Ping", 0.1f);
    }
    Find("C")->KeepAcrossScenes();
    // Asks for the new scene in the middle of a frame's updates. A and B go with the old scene and
    // their pings with them, while C was kept and still pings.
    On("update B", [] { Scenes::Load("Next"); });
    Step();
    EXPECT_THAT(Take("destroy"), ElementsAre("destroy A", "destroy B"));
    Run(0.2f);
    EXPECT_THAT(Take("ping"), ElementsAre("ping C"));
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Next"));
    EXPECT_EQ(Find("C")->SceneName(), "");
}

TEST_F(ObjectsTest, HeldBackgroundLoadRestsUntilReleasedAndNeverBecomesActive) {
    WriteAsset("Scenes/Main", R"({ "objects": [] })");
    WriteAsset("Scenes/Extra", R"({ "objects": [{ "name": "Tree" }] })");
    Scenes::Load("Main");
    const auto load = Scenes::LoadInBackground("Extra", LoadMode::Additive);
    load->AllowActivation(false);
    Step(5);
    // A held load rests at 0.9, and none of its objects can be found yet.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(FindObject("Tree"));

    load->AllowActivation(true);
    Step();
    EXPECT_TRUE(load->IsDone());
    // The copy joins the active scene, Main, and not the scene of its source. That is why it alone
    // survives the unloading of Extra.
    EXPECT_EQ(Instantiate(Find("Tree"))->SceneName(), "Main");
    Scenes::Unload("Extra");
    Step();
    EXPECT_EQ(LiveObjectCount(), 1);
}

TEST_F(ObjectsTest, EndOfRunQuitsBeforeDestroyingAndResetsStatics) {
    LoadFamily();
    std::vector<std::string> lines;
    // Saves the lines from within the run, because Restart clears the trace. The line "destroy B"
    // is written before the reaction, so it is included.
    On("destroy B", [&] { lines = Take(" B"); });
    // Drops the lines of loading, which would otherwise be among those saved for B.
    Take();
    Restart();
    EXPECT_THAT(lines, ElementsAre("quit B", "disable B", "destroy B"));
    EXPECT_THAT(*trace, IsEmpty());
    EXPECT_EQ(LiveObjectCount(), 0);
}

} // namespace
