/*
 * Checks how trees are loaded, run and aborted, and how their nodes and variables behave. Small
 * helpers assemble the JSON for nodes, WriteTree wraps it in a root and stores it as an asset, and
 * Runner spawns an agent that uses it. Scripted leaves return results set in advance and log each
 * tick and exit to one shared trace, so a test can compare both the tree's results and the order
 * of calls. Tests tick by hand with Tick or let frames pass with Step and Run, and a tree may be
 * driven by both.
 */
#include "ai/tree/BehaviourNode.h"
#include "ai/tree/BehaviourTreeRunner.h"
#include "ai/tree/GlobalVariablesStorage.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::AIModules;
using namespace TarnwickFPSRuntime::AIModules::BehaviourTree;

namespace {

// All scripted nodes append to this one string, so a test that compares it whole needs it empty
// beforehand.
RunLong<std::string> scriptTrace;

struct TreeGear final : Component {};

/// Gives the results that its script spells (R, S, F), repeating the last. Traces "a" for a tick and "-a" for an exit.
class ScriptedNode : public ActionNode {
public:
    static void Describe(TypeBuilder<ScriptedNode>& type) {
        type.Base<ActionNode>().Field("id", &ScriptedNode::id).Field("script", &ScriptedNode::script);
    }

private:
    State OnUpdate() override {
        *scriptTrace += id;
        // The position of a letter in "RSF" is the number of its State, and Tick uses the same
        // string the other way round. A script needs at least one letter. With "RS" the first tick
        // gives Running and all later ones Success. The counter is not reset on exit, so a node
        // that is entered again goes on with its script.
        return State(std::string_view("RSF").find(script[std::min(ticks++, script.size() - 1)]));
    }
    void OnExit() override { *scriptTrace += '-' + id; }

    std::string id;
    std::string script;
    std::size_t ticks = 0;
};

// Differs from its base only in the component it requires, for the test that has it added.
struct GearedNode final : ScriptedNode {
    static void Describe(TypeBuilder<GearedNode>& type) { type.Base<ScriptedNode>().Requires<TreeGear>(); }
};

std::string Node(std::string_view type, std::string_view members = "") {
    // The comma is written only when members follow, which keeps a bare node valid JSON.
    return fmt::format(R"({{ "$type": "{}Node"{}{} }})", type, members.empty() ? "" : ", ", members);
}

// The default for the last argument is a harmless member. The format always puts a comma before
// it, so it cannot be empty; the same holds for Around and WriteTree.
std::string Leaf(char id, std::string_view script, std::string_view more = R"("mute": false)") {
    return Node("Scripted", fmt::format(R"("id": "{}", "script": "{}", {})", id, script, more));
}

// A child may also be the text "null", which leaves an empty slot in the list.
std::string Over(std::string_view type, std::vector<std::string> children) {
    return Node(type, fmt::format(R"("children": [{}])", fmt::join(children, ",")));
}

std::string Around(std::string_view type, const std::string& child, std::string_view more = R"("mute": false)") {
    return Node(type, fmt::format(R"("child": {}, {})", child, more));
}

class TreeTest : public WorldTest {
protected:
    // The types must be known before a tree that names them is loaded.
    TreeTest() { RegisterTypes<ScriptedNode, GearedNode>(); }

    void WriteTree(const std::string& path, const std::string& top, std::string_view more = R"("name": "")") {
        WriteAsset(
            path, fmt::format(R"({{ "$type": "BehaviourTreeAsset", "rootNode": {}, {} }})", Around("Root", top), more));
    }
    Ref<BehaviourTreeRunner> Runner(const std::string& path) {
        return Spawn(fmt::format(R"({{ "name": "Agent", "components": {{
            "BehaviourTreeRunner": {{ "sharedBehaviourTree": "{}" }} }} }})",
                                 path))
            ->GetComponent<BehaviourTreeRunner>();
    }
    Ref<BehaviourTreeRunner> Grow(const std::string& top, std::string_view more = R"("name": "")") {
        // The count starts again for each test, as each gets a new fixture. The first tree grown
        // is therefore "Tree 1", a name that some tests rely on.
        const std::string path = fmt::format("Tree {}", ++treeCount);
        WriteTree(path, top, more);
        return Runner(path);
    }
    /// The results of so many ticks, as letters.
    static std::string Tick(Ref<BehaviourTreeRunner> runner, std::size_t ticks = 1) {
        std::string results;
        while (results.size() < ticks) {
            // Updates the tree directly, without a frame passing, so the runner adds no ticks of
            // its own in between.
            results += "RSF"[static_cast<int>(runner->GetBehaviourTree()->Update())];
        }
        return results;
    }

    int treeCount = 0;
};

TEST_F(TreeTest, ControlNodesCombineTheirChildren) {
    const std::string muted = Leaf('m', "S", R"("mute": true)");
    // Take the first Selector: tick one fails a, skips the empty slot and the muted leaf, and
    // leaves b running. Tick two resumes at b, which succeeds, so a is not asked again and c is
    // never reached. In a Sequencer a muted child is skipped too, but an empty slot fails it. When
    // a Parallel ends early, the children still running are exited, hence "-a" after "-b". Repeat
    // with a count of 3 on "FRSF" counts finished runs only, so the running tick is extra and the
    // fourth tick gives the last run's failure.
    const struct {
        std::string tree, results, trace;
    } cases[] = {
        {"null", "F", ""},
        {Over("Selector", {Leaf('a', "F"), "null", muted, Leaf('b', "RS"), Leaf('c', "S")}), "RS", "a-abb-b"},
        {Over("Selector", {muted}), "F", ""},
        {Over("Sequencer", {Leaf('a', "S"), muted, Leaf('b', "RS")}), "RS", "a-abb-b"},
        {Over("Sequencer", {Leaf('a', "S"), "null", Leaf('b', "S")}), "F", "a-a"},
        {Over("Parallel", {Leaf('a', "R"), Leaf('b', "F")}), "F", "ab-b-a"},
        {Over("Parallel", {Leaf('a', "S"), muted, Leaf('b', "RS")}), "RS", "a-abb-b"},
        {Over("ParallelSelector", {Leaf('a', "R"), "null"}), "F", "a-a"},
        {Over("ParallelSelector", {Leaf('a', "F"), Leaf('b', "RF")}), "RF", "a-abb-b"},
        {Over("ParallelSelector", {Leaf('a', "R"), Leaf('b', "S")}), "S", "ab-b-a"},
        {Over("ParallelComplete", {Leaf('a', "R"), Leaf('b', "RF")}), "RF", "abab-b-a"},
        {Around("Inverter", Leaf('a', "RSF")), "RFS", "aa-aa-a"},
        {Around("Inverter", muted), "RR", ""},
        {Around("Succeeder", Leaf('a', "RRF")), "SSS", "aaa-a"},
        {Around("Repeat", Leaf('a', "SF")), "RR", "a-aa-a"},
        {Around("Repeat", Leaf('a', "FRSF"), R"("fixedCount": true, "count": 3)"), "RRRF", "a-aaa-aa-a"},
        {Around("RepeatUntilFailure", Leaf('a', "SF")), "RF", "a-aa-a"},
        {Around("RepeatUntilSuccess", Leaf('a', "FS")), "RS", "a-aa-a"},
        {Leaf('a', "R", R"("singleCall": true)"), "RSS", "a"},
    };
    for (const auto& [tree, results, trace] : cases) {
        EXPECT_EQ(Tick(Grow(tree), results.size()), results) << tree;
        // Emptying the trace while comparing it gives the next row a clean start.
        EXPECT_EQ(std::exchange(*scriptTrace, {}), trace) << tree;
    }
}

TEST_F(TreeTest, RandomSelectorShufflesOnEntryOnly) {
    Tick(Grow(Over("RandomSelector", {Leaf('a', "R"), Leaf('b', "R")})), 6);
    // One letter six times over means that the order held while the child was running.
    EXPECT_THAT(std::exchange(*scriptTrace, {}), testing::AnyOf("aaaaaa", "bbbbbb"));
    Tick(Grow(Over("RandomSelector", {Leaf('a', "S"), Leaf('b', "S")})), 20);
    // Here every tick finishes and enters anew. With an even shuffle, the chance that 20 entries
    // all pick the same child is about one in 500,000.
    EXPECT_THAT(*scriptTrace, testing::AllOf(testing::HasSubstr("a"), testing::HasSubstr("b")));
}

TEST_F(TreeTest, DisablingAbortsNestedTreesAndOnlyThenTicks) {
    WriteTree("Inner", Leaf('i', "R"));
    const auto runner = Grow(Over("Parallel", {Leaf('a', "R"), Node("Behaviour", R"("behaviourTree": "Inner")")}),
                             R"("callType": "OnDisable")");
    // With this call type the two frames must leave no trace. The hand tick gives "ai", disabling
    // exits both with "-a-i", and one last tick adds "ai".
    Step(2);
    Tick(runner);
    runner->SetEnabled(false);
    EXPECT_EQ(*scriptTrace, "ai-a-iai");
}

TEST_F(TreeTest, SingleCallTreeKeepsItsResult) {
    const auto runner = Grow(Leaf('a', "RFS"), R"("singleCall": true)");
    // The first frame gives Running and the second Failure, which ends the only call. The third
    // frame and the restart must not reach the S in the script.
    Step(3);
    runner->SetEnabled(false);
    runner->SetEnabled(true);
    EXPECT_EQ(Tick(runner), "F");
    EXPECT_EQ(*scriptTrace, "aa-a");
}

TEST_F(TreeTest, TreeThatNestsItselfIsRefused) {
    WriteTree("Hen", Node("Behaviour", R"("behaviourTree": "Egg")"));
    WriteTree("Egg", Node("Behaviour", R"("behaviourTree": "Hen")"));
    // The two trees contain each other, so loading either would never end. The runner is left
    // without a tree, and the error names the one it was asked for.
    EXPECT_FALSE(Runner("Hen")->GetBehaviourTree());
    Step();
    EXPECT_TRUE(TakeError("'Hen' cannot run"));
}

TEST_F(TreeTest, RequiredComponentIsAddedWithAWarning) {
    EXPECT_TRUE(Grow(Node("Geared"))->GetComponent<TreeGear>());
    // The text depends on the object name set in Runner and on the number that Grow gives its
    // first tree.
    EXPECT_EQ(LogCount("<b>TreeGear</b></color> component was added to the <b>Agent</b> object from the <b>Tree 1</b>"),
              1);
}

TEST_F(TreeTest, RunnersShareGlobalVariablesButNotLocalOnes) {
    WriteAsset(
        "Globals",
        R"({ "$type": "GlobalVariablesStorage", "variables": { "x": { "$type": "BoolVariable" }, "none": null } })");
    // Both separators work: the doubled backslash is a JSON escape for a single one. In
    // "Global/x/y" the part after x is ignored.
    const auto first = Grow(Over("Sequencer", {Node("SetBool", R"("boolVariable": "Local\\x", "value": true)"),
                                               Node("SetBool", R"("boolVariable": "Global/x/y", "value": true)")}),
                            R"("variables": { "x": { "$type": "BoolVariable" } })");
    // This runner uses the same asset as the first, yet must get its own copy of the local
    // variables.
    const auto second = Runner("Tree 1")->GetBehaviourTree();
    EXPECT_EQ(Tick(first), "S");
    EXPECT_TRUE(first->GetBehaviourTree()->GetVariable<BoolVariable>("Local/x")->GetValue());
    EXPECT_FALSE(second->GetVariable<BoolVariable>("Local/x")->GetValue());
    EXPECT_TRUE(second->GetVariable<BoolVariable>("Global/x")->GetValue());
    // A name needs a scope and a key, in the right case and with nothing empty between them.
    for (const char* name : {"", "x", "Local", "Global", "local/x", "Local//x"}) {
        EXPECT_EQ(second->GetVariable(name), nullptr) << name;
    }
    // The variable holds a bool, and an int is refused, not converted.
    EXPECT_THROW(second->GetVariable("Local/x")->SetValueObject(1), std::bad_any_cast);

    // Loading gives the very storage that the trees use, so a variable added here is visible to
    // them at once.
    const auto globals = Assets::Load<GlobalVariablesStorage>("Globals");
    (*globals)["y"] = std::make_shared<FloatVariable>();
    EXPECT_NE(second->GetVariable<FloatVariable>("Global/y"), nullptr);
    for (const char* key : {"z", "none"}) {
        // Binding to a reference forces the lookup. A key that is absent and one whose value is
        // null both throw.
        EXPECT_THROW([[maybe_unused]] TreeVariable& missing = (*globals)[key], std::out_of_range) << key;
    }
}

TEST_F(TreeTest, TasksReadAndWriteVariables) {
    // Each row grows its own tree with a fresh set of these, so a row that changes "flag" does not
    // affect the next.
    constexpr std::string_view Variables = R"("variables": {
        "four": { "$type": "IntVariable", "value": 4 }, "flag": { "$type": "BoolVariable", "value": true },
        "number": { "$type": "FloatVariable" }, "spot": { "$type": "Vector3Variable" },
        "spots": { "$type": "Vector3ListVariable", "value": [[1, 2, 3]] },
        "mark": { "$type": "TransformVariable" }, "marks": { "$type": "TransformListVariable" } })";
    const auto isTwo = [](std::string_view name) {
        // No operator is given, so Compare tests for equality, its default.
        return Node("Compare", fmt::format(R"("value1Variable": "Local/{}", "value2": 2)", name));
    };
    const auto pick = [](std::string_view list, std::string_view element) {
        return Node("RandomIndex",
                    fmt::format(R"("listVariable": "Local/{}", "elementVariable": "Local/{}")", list, element));
    };
    WriteAsset("Crate", "{}");
    Spawn(R"({ "name": "Flag", "tag": "Goal" })");

    // Random tasks are pinned down by their input: a range of 2 has equal ends, and "spots" has a
    // single element. Condition gives "SF" because its success resets the flag. SetVariable may
    // replace a variable by one of another type, but fails without a value or for an undeclared
    // key. The four picks from "marks" must all succeed, so the name that was not found may not
    // leave an empty entry.
    const std::pair<std::string, std::string> cases[] = {
        {Node("Compare", R"("value1Variable": "Local/four", "comparisonOperator": "More", "value2": 3)"), "S"},
        {Node("Compare", R"("value1Variable": "Local/flag", "comparisonOperator": "NotEqual", "value2": 3)"), "F"},
        {Node("Condition", R"("booleanVariable": "Local/flag", "resetOnSuccess": true)"), "SF"},
        {Over("Sequencer", {Node("RandomRange", R"("minMax": 2, "storageVariable": "Local/number")"), isTwo("number")}),
         "S"},
        {Over("Sequencer",
              {Node("SetVariable", R"("keyVariable": "Local/flag", "value": { "$type": "IntVariable", "value": 2 })"),
               isTwo("flag")}),
         "S"},
        {Node("SetVariable", R"("keyVariable": "Local/flag")"), "F"},
        {Node("SetVariable", R"("keyVariable": "Local/new", "value": { "$type": "IntVariable" })"), "F"},
        {pick("spots", "mark"), "F"},
        {pick("marks", "mark"), "F"},
        {Node("FindTransform", R"("tagName": "Goal", "storageVariable": "Local/mark")"), "S"},
        {Node("FindTransform", R"("fetchMethod": "Manually", "objectName": "Nobody", "storageVariable": "Local/mark")"),
         "F"},
        {Over("Sequencer", {Node("FindTransforms", R"("fetchMethod": "Manually", "names": ["Nobody", "Flag"],
                                                      "storageVariable": "Local/marks")"),
                            pick("marks", "mark")}),
         "SSSS"},
        {Node("RandomInstantiate", R"("prefabs": [])"), "F"},
        {Over("Sequencer",
              {pick("spots", "spot"), Node("Instantiate", R"("prefab": "Crate", "positionVariable": "Local/spot")")}),
         "S"},
    };
    for (const auto& [tree, results] : cases) {
        EXPECT_EQ(Tick(Grow(tree, Variables), results.size()), results) << tree;
    }
    // Only the last row creates a crate, at the one element of "spots".
    EXPECT_EQ(Get<Transform>("Crate")->Position(), Vec3(1, 2, 3));
}

TEST_F(TreeTest, WaitStartsOverAfterAnAbort) {
    const auto runner = Grow(Over("Sequencer", {Node("Wait"), Node("DebugLog", R"("message": "up")")}));
    // The default wait is one second. The two stretches of 0.9 s add up to 1.8 but are split by
    // the abort, so the message is due only 1 s after the restart.
    Run(0.9f);
    runner->SetEnabled(false);
    runner->SetEnabled(true);
    Run(0.9f);
    EXPECT_EQ(LogCount("[Behaviour Tree Logger]: up"), 0);
    Run(0.2f);
    EXPECT_EQ(LogCount("[Behaviour Tree Logger]: up"), 1);
}

} // namespace
