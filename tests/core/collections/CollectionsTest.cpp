/*
 * Puts the serializable collections and the mapping assets through loading, copying, editing and
 * misuse. The fixture registers the types below, and Load turns a fragment of JSON into a
 * CollectionHolder in the scene, so one test can cover a collection's data form as well as its
 * calls. Instantiate then shows what a copy takes from the live object. The remaining tests build
 * collections directly and pin down order, exceptions and comparers.
 */
#include "core/collections/ScriptableMapping.h"
#include "core/collections/SerializableHashSet.h"
#include "core/collections/SerializableLinkedList.h"
#include "core/collections/SerializableQueue.h"
#include "core/collections/SerializableStack.h"
#include "core/collections/SerializationStorage.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace {

using testing::ElementsAre;
using testing::Pair;

enum class Gait { Idle = 1, Walking = 2, Crouched = 4 };
// Ties the names used in data to the enum's values, so the JSON key "Walking" loads as
// Gait::Walking.
EnumNames NamesOf(Gait) {
    return "Idle=1 Walking=2 Crouched=4";
}

// Held through a unique_ptr, so each holder owns its notes, while the reference inside points at a
// scene object that the note does not own.
struct OwnedNote : Object {
    static void Describe(TypeBuilder<OwnedNote>& type) { type.Field("about", &OwnedNote::about); }
    Ref<SceneObject> about;
};

struct SurfaceKind final : Asset {};
// Each value is a list, wrapped in SerializationStorage, so a key in the data is followed by an
// array such as [4, 5].
struct SurfaceTable final : SerializableDictionary<Ref<Asset>, SerializationStorage<std::vector<int>>> {};
struct SurfaceMapping final : ScriptableMappingDictionary<SurfaceTable> {};
struct NumberMapping final : ScriptableMappingArray<int> {};
struct NumberPile final : SerializableStack<int> {};

struct CollectionHolder final : Component {
    static void Describe(TypeBuilder<CollectionHolder>& type) {
        type.Field("numbers", &CollectionHolder::numbers)
            .Field("gaits", &CollectionHolder::gaits)
            .Field("notes", &CollectionHolder::notes)
            .Field("set", &CollectionHolder::set)
            .Field("list", &CollectionHolder::list)
            .Field("queue", &CollectionHolder::queue)
            .Field("stack", &CollectionHolder::stack);
    }

    // The preset entry shows whether loading replaced the field: it survives only if the data was
    // refused as a whole.
    SerializableDictionary<std::string, int> numbers{{"default", 7}};
    SerializableDictionary<Gait, float> gaits;
    SerializableDictionary<std::string, std::unique_ptr<OwnedNote>> notes;
    SerializableHashSet<std::string> set;
    SerializableLinkedList<int> list;
    SerializableQueue<int> queue;
    NumberPile stack;
};

class CollectionsTest : public WorldTest {
protected:
    CollectionsTest() { RegisterTypes<CollectionHolder, OwnedNote, SurfaceKind, SurfaceMapping, NumberMapping>(); }

    // The text is spliced between the braces of the component, so it must be a bare list of
    // members without braces of its own. The child named "Lid" gives a reference written as "@Lid"
    // something to find.
    Ref<CollectionHolder> Load(const std::string& fields) {
        return Spawn(R"({ "children": [{ "name": "Lid" }], "components": { "CollectionHolder": {)" + fields + "}}}")
            ->GetComponent<CollectionHolder>();
    }
};

TEST_F(CollectionsTest, ADictionaryLoadsEitherNotationInWrittenOrder) {
    // An object is read either as plain entries or as parallel "keys" and "values" arrays. In the
    // second form a repeated key keeps its first value, so A, B, A with 1, 2, 3 gives A1 B2.
    // Arrays of unequal length, or one array alone, leave the default in place, while empty data
    // does clear it. A "keys" member that is not an array is an ordinary entry, hence keys3.
    const std::pair<std::string, std::string> cases[] = {
        {R"({ "z": 1, "a": 2 })", "z1 a2 "},
        {R"({ "keys": ["A", "B", "A"], "values": [1, 2, 3] })", "A1 B2 "},
        {R"({ "keys": ["A", "B"], "values": [1, 2, 3] })", "default7 "},
        {R"({ "keys": ["A"] })", "default7 "},
        {R"({ "keys": [], "values": [] })", ""},
        {R"({ "keys": 3 })", "keys3 "},
        {"{}", ""}};
    for (const auto& [data, expected] : cases) {
        std::string entries;
        for (const auto& [key, value] : Load(R"("numbers": )" + data)->numbers) {
            entries += fmt::format("{}{} ", key, value);
        }
        EXPECT_EQ(entries, expected) << data;
    }
}

TEST_F(CollectionsTest, AnInstantiatedDictionaryHasTheLiveEntriesAndItsOwnReferences) {
    const Ref<CollectionHolder> source = Load(R"("gaits": { "Walking": 2 }, "notes": { "lid": { "about": "@Lid" } })");
    // Added after loading and cleared only after copying, so finding Idle in the copy proves that
    // the copy takes live entries, not the loaded text, and shares no storage with the source.
    source->gaits.Add(Gait::Idle, 1.0f);
    const Ref<CollectionHolder> copy = Instantiate(source);
    source->gaits.Clear();

    // Walking was inserted first. Sorting by enum value would put Idle, which is 1, in front.
    EXPECT_EQ(copy->gaits.Keys().front(), Gait::Walking);
    EXPECT_EQ(copy->gaits[Gait::Idle], 1.0f);
    // The reference inside the copied note is redirected to the copy's own child and no longer
    // names the source's "Lid".
    EXPECT_EQ(copy->notes["lid"]->about.Get(), &copy->GetTransform().Child(0).GetObject());
    EXPECT_NE(source->notes["lid"]->about, copy->notes["lid"]->about);
}

TEST_F(CollectionsTest, ADictionaryKeepsInsertionOrderAndReportsMisuse) {
    SerializableDictionary<std::string, int> slots{{"c", 1}, {"a", 2}, {"b", 3}};
    EXPECT_THROW(slots.Add("a", 9), std::invalid_argument);
    // Reading an absent key through the index operator throws; it does not insert a default as
    // std::map would.
    EXPECT_THROW(slots["missing"], std::out_of_range);
    EXPECT_TRUE(slots.Remove("c"));
    EXPECT_FALSE(slots.Remove("c"));
    // Removing "c" gave up its first place, so setting it again appends it, while setting "a"
    // changes the value where it stands. The order goes from c, a, b to a, b, c.
    slots.Set("c", 4);
    slots.Set("a", 5);
    EXPECT_TRUE(slots.ContainsValue(5));

    // This call fills the key and value arrays from the entries. The counterpart below rebuilds
    // the entries from those arrays and releases them, which is why GetKey then throws although
    // the dictionary still has three entries.
    slots.OnBeforeSerialize();
    EXPECT_THAT(*slots.GetKeys(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(slots.GetValue(slots.GetKeyLength() - 1), 4);
    EXPECT_THROW(slots.SetKey(3, "d"), std::out_of_range);
    slots.OnAfterDeserialize();
    EXPECT_THROW(slots.GetKey(0), NullReferenceError);
    // Removing a pair needs both halves to match, and "a" holds 5 by now.
    EXPECT_FALSE(slots.Remove(std::pair<std::string, int>("a", 2))) << "the value differs";
    EXPECT_THAT(std::vector(slots.begin(), slots.end()), ElementsAre(Pair("a", 5), Pair("b", 3), Pair("c", 4)));

    // The copy compares keys by their first letter alone, so "banana" finds the entry stored under
    // "b".
    const decltype(slots) byInitial(slots, [](std::string_view a, std::string_view b) { return a[0] == b[0]; });
    EXPECT_EQ(byInitial["banana"], 3);

    std::array<decltype(slots)::Entry, 4> array;
    // Three entries from index 2 would need five slots and the array has four. From index 1 they
    // fill slots 1 to 3, which puts "c" last.
    EXPECT_THROW(slots.CopyTo(array, 2), std::out_of_range);
    slots.CopyTo(array, 1);
    EXPECT_THAT(array.back(), Pair("c", 4));
}

TEST_F(CollectionsTest, CopyingKeepsEveryOrderButTheStacks) {
    const Ref<CollectionHolder> source =
        Load(R"("set": ["a", "b", "a"], "list": { "values": [1, 2] }, "queue": [1, 2, 3])");
    source->stack.Assign({1, 2, 3});
    const Ref<CollectionHolder> copy = Instantiate(source);

    EXPECT_THAT(copy->set.ToArray(), ElementsAre("a", "b"));
    EXPECT_THAT(copy->list.ToArray(), ElementsAre(1, 2));
    EXPECT_EQ(copy->queue.Dequeue(), 1);
    // Both stacks were filled as 1, 2, 3, but copying turns the order over: the source gives up 3
    // first and the copy gives up 1.
    EXPECT_EQ(source->stack.Pop(), 3);
    EXPECT_EQ(copy->stack.Pop(), 1);
}

TEST_F(CollectionsTest, TakingFromNothingThrows) {
    EXPECT_THROW(SerializableStack<int>().Pop(), std::out_of_range);
    EXPECT_THROW(SerializableQueue<int>().Dequeue(), std::out_of_range);

    SerializableLinkedList<int> list({1, 2, 1});
    // The list grows to 1, 2, 1, 9 and then 1, 8, 2, 1, 9. Remove takes out only the first 1,
    // leaving 8, 2, 1, 9.
    list.AddAfter(list.FindLast(1), 9);
    list.AddBefore(list.Find(2), 8);
    EXPECT_TRUE(list.Remove(1));
    EXPECT_THAT(list.ToArray(), ElementsAre(8, 2, 1, 9));
    // Find has no node to give for 5, and AddAfter answers that with an exception.
    EXPECT_THROW(list.AddAfter(list.Find(5), 0), std::out_of_range);
    std::array<int, 4> array{};
    EXPECT_THROW(list.CopyTo(array, 1), std::out_of_range);
    list.Clear();
    EXPECT_THROW(list.RemoveFirst(), std::out_of_range);
    EXPECT_THROW(list.RemoveLast(), std::out_of_range);
}

TEST_F(CollectionsTest, ASetUsesItsComparerUntilItIsLoaded) {
    // Numbers count as equal when their last digits are, so 11 is a duplicate of 1 and the set
    // starts as 1, 2, 3.
    SerializableHashSet<int> digits({1, 2, 3, 11}, [](int a, int b) { return a % 10 == b % 10; });
    EXPECT_TRUE(digits.SetEquals({13, 12, 21}));
    EXPECT_TRUE(digits.IsProperSubsetOf({1, 2, 3, 4}));
    EXPECT_FALSE(digits.IsProperSupersetOf({1, 2, 3}));
    // 13 matches 3 and removes it, 4 is added, and 14 counts as a repeat of 4, so it does not take
    // 4 out again. That leaves 1, 2, 4. The intersection keeps the set's own 2, not the 12 that
    // matched it.
    digits.SymmetricExceptWith({13, 4, 14});
    digits.IntersectWith({12, 4, 5});
    EXPECT_THAT(digits.ToArray(), ElementsAre(2, 4));

    // The round trip keeps the elements but not the comparer, so 12 no longer equals 2.
    digits.OnBeforeSerialize();
    digits.OnAfterDeserialize();
    EXPECT_FALSE(digits.Contains(12));
}

TEST_F(CollectionsTest, AMappingAssetIsKeyedByAssetPaths) {
    WriteAsset("Surfaces/Mud", R"({ "$type": "SurfaceKind" })");
    WriteAsset("Steps", R"({ "$type": "SurfaceMapping", "mapping": { "Surfaces/Mud": [4, 5] } })");
    // A null key cannot be stored, so this asset loads with no entries at all.
    WriteAsset("Gaps", R"({ "$type": "SurfaceMapping", "mapping": { "keys": [null], "values": [[1]] } })");
    const Ref<Asset> mud = Assets::Load<SurfaceKind>("Surfaces/Mud");
    const Ref<SurfaceMapping> steps = Assets::Load<SurfaceMapping>("Steps");

    // Add on a mapping reports an existing key by returning false, where the dictionary itself
    // throws, and the stored 4, 5 stay as they were.
    EXPECT_FALSE(steps->Add(mud, {}));
    EXPECT_THAT(steps->GetValue(mud).GetStorageData(), ElementsAre(4, 5));
    EXPECT_TRUE(steps->Remove(mud));
    EXPECT_THROW(steps->GetValue(mud), std::out_of_range);
    EXPECT_EQ(Assets::Load<SurfaceMapping>("Gaps")->GetMappingLength(), 0);
}

TEST_F(CollectionsTest, AnArrayMappingToleratesOnlyIndicesBeyondItsEnd) {
    NumberMapping numbers;
    EXPECT_EQ(numbers.GetMappingLength(), 0);
    // Before any array is set the length reads as 0, yet access to an element throws.
    EXPECT_THROW(numbers.GetMappingValue(0), NullReferenceError);
    numbers.SetMappingValues(std::vector{1, 2, 3});
    // Index 3 is just past the three values: the write is dropped and the read gives 0. A negative
    // index is not tolerated in the same way and throws.
    numbers.SetMappingValue(3, 9);
    EXPECT_EQ(numbers.GetMappingValue(2), 3);
    EXPECT_EQ(numbers.GetMappingValue(3), 0);
    EXPECT_THROW(numbers.SetMappingValue(-1, 0), std::out_of_range);
}

} // namespace
