/*
 * Checks how JSON text becomes templates, assets, scenes and live objects, using a few small types
 * that describe their own fields to a TypeBuilder. The fixture registers these types and writes
 * the "Robot" template, which the tests then copy, extend or refer to. In the data, "@" leads to
 * an object of the same tree or scene, "$" marks a parameter or directive, and a plain path names
 * another asset. The later tests feed in faulty data and expect an error that names the file and
 * line, with no half-loaded objects left over.
 */
#include "engine/objects/Scenes.h"
#include "support/WorldTest.h"

#include <fstream>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The values are separate bits so that data can list several names: ["Gloss", "Rusty"] gives 4 + 8
// = 12. Matte is 0, the absence of both.
enum class Finish { Matte, Gloss = 4, Rusty = 8 };
// Repeats the enumerators as text, which is what the data is matched against. A new enumerator has
// to be added here too, with the same number.
EnumNames NamesOf(Finish) {
    return "Matte Gloss=4 Rusty=8";
}

struct Fitting : Object {
    static void Describe(TypeBuilder<Fitting>& type) { type.Field("mount", &Fitting::mount); }
    // Runs once the fields are filled in, so that mount can already be followed. The name is
    // derived and not described as a field, so a copy has to get it through this hook as well. An
    // empty mount gives an empty name.
    void OnAfterDeserialize() { mountName = mount ? mount->Name() : ""; }

    Ref<Transform> mount;
    std::string mountName;
};

struct Lamp final : Fitting {
    // Base brings in the fields of Fitting; "mount" in the data of a Lamp depends on it.
    static void Describe(TypeBuilder<Lamp>& type) { type.Base<Fitting>().Field("watts", &Lamp::watts); }

    int watts = 40;
};

struct Blueprint final : Asset {
    static void Describe(TypeBuilder<Blueprint>& type) {
        type.Field("price", &Blueprint::price).Field("product", &Blueprint::product);
    }

    int price = 1;
    Ref<SceneObject> product;
};

struct Gadget final : Component {
    static void Describe(TypeBuilder<Gadget>& type) {
        type.Field("power", &Gadget::power)
            .Field("finish", &Gadget::finish)
            .Field("partner", &Gadget::partner)
            .Field("blueprint", &Gadget::blueprint)
            .Field("fitting", &Gadget::fitting)
            .Field("gears", &Gadget::gears)
            .Field("onUse", &Gadget::onUse)
            .Method("Boost", &Gadget::Boost);
    }
    void Boost(float amount) { power += amount; }

    float power = 1.0f;
    Finish finish = Finish::Matte;
    Ref<Gadget> partner;
    Ref<Blueprint> blueprint;
    // Owned by the gadget and held by its base type. The "$type" in the data decides which kind is
    // made, and the tests cast back to Lamp to see it.
    std::unique_ptr<Fitting> fitting;
    // Tells an absent list from an empty one: Robot gives "gears": [] and so has a value, while
    // the Gadget of its Hand gives nothing and has none.
    std::optional<std::vector<int>> gears;
    BoundEvent<float> onUse;
};

class DataTest : public WorldTest {
protected:
    DataTest() {
        // Data can name only types that are known by then, so this precedes any load. Lamp is
        // registered because "$type" names it.
        RegisterTypes<Gadget, Blueprint, Lamp>();
        // "$power" takes the parameter's default of 2 unless a user of the template passes another
        // value. "@Hand" and "@Arm" point down into the template's own children, so copying must
        // redirect them to the copied children.
        WriteAsset("Robot", R"({
            "$params": { "power": 2 },
            "components": { "Gadget": { "power": "$power", "partner": "@Hand", "gears": [],
                                        "fitting": { "$type": "Lamp", "watts": 60, "mount": "@Arm" } } },
            "children": [{ "name": "Arm", "children": [{ "name": "Hand", "components": { "Gadget": {} } }] },
                         { "name": "Hat" }]
        })");
    }
};

TEST_F(DataTest, CopiesOfTemplatesAndLiveObjectsReferToTheirOwnParts) {
    const Ref<Gadget> first = Instantiate(Assets::Load<Gadget>("Robot"));
    // Changes the live object alone. The template must stay at 2, while a copy made from the live
    // object takes over the 9.
    first->power = 9.0f;
    const Ref<Gadget> second = Instantiate(first, {.position = Vec3(1, 2, 3)});

    EXPECT_EQ(Assets::Load<Gadget>("Robot")->power, 2.0f);
    EXPECT_EQ(second->power, 9.0f);
    EXPECT_EQ(second->GetTransform().Position(), Vec3(1, 2, 3));
    // Were the reference copied as it is, it would still lead to the Hand of the first robot,
    // which is not below this transform.
    EXPECT_TRUE(second->partner->GetTransform().IsChildOf(second->GetTransform()));
    EXPECT_TRUE(second->gears && !second->partner->gears);
    const auto& lamp = dynamic_cast<Lamp&>(*second->fitting);
    EXPECT_EQ(lamp.watts, 60);
    EXPECT_EQ(lamp.mountName, "Arm");
    EXPECT_EQ(lamp.mount->Parent(), &second->GetTransform());
}

TEST_F(DataTest, TemplatesExtendNestAndOverride) {
    WriteAsset("Rusty Robot", R"({
        "$extends": "Robot",
        "components": { "Gadget": { "finish": ["Gloss", "Rusty"], "fitting": { "watts": 5 } } },
        "children": [{ "name": "Dent" }],
        "$overrides": { "Hat": null, "Arm/Hand": { "components": { "Gadget": { "power": 3 } } } }
    })");
    // A plain Robot is loaded beside the Rusty one to show that the overrides do not leak into the
    // template that both build on.
    LoadScene(R"([{ "$extends": "Robot" }, { "$extends": "Rusty Robot", "$with": { "power": 7 } }])");

    const Ref<Gadget> rusty = Get<Gadget>("Rusty Robot");
    // "$with" reaches through Rusty Robot to the parameter declared in Robot, so 7 replaces the
    // default 2.
    EXPECT_EQ(rusty->power, 7.0f);
    EXPECT_EQ(static_cast<int>(rusty->finish), 12);
    // The extending template gives the fitting without "$type", so it is merged into the inherited
    // Lamp: watts goes from 60 to 5 and the kind stays.
    EXPECT_EQ(dynamic_cast<Lamp&>(*rusty->fitting).watts, 5);
    EXPECT_EQ(rusty->partner, Get<Gadget>("Rusty Robot/Arm/Hand"));
    EXPECT_EQ(rusty->partner->power, 3.0f);
    // "children" adds to the inherited ones, and a null override takes an inherited one away.
    EXPECT_TRUE(FindObject("Rusty Robot/Dent") && !FindObject("Rusty Robot/Hat"));
    EXPECT_EQ(Get<Gadget>("Robot")->partner->power, 1.0f);
}

TEST_F(DataTest, AssetsAreSharedFoundByTypeAndMayReferToEachOther) {
    // Basic and Toy refer to each other. That is allowed for references, unlike a cycle of
    // "$extends", so loading has to cope with an asset that is still being read.
    WriteAsset("Plans/Basic", R"({ "$type": "Blueprint", "price": 5, "product": "Plans/Toy" })");
    WriteAsset("Plans/Deluxe", R"({ "$extends": "Plans/Basic", "price": 50 })");
    WriteAsset("Plans/Toy", R"({ "components": { "Gadget": { "blueprint": "Plans/Basic" } } })");
    const auto plans = Assets::LoadAll<Blueprint>("Plans/");
    // Toy lies in the same folder but is no Blueprint, which leaves two. Deluxe gets its type and
    // product from Basic, and follows it in the result.
    ASSERT_EQ(plans.size(), 2);
    EXPECT_EQ(plans[1]->price, 50);
    // Goes from Deluxe to Toy to Basic, and must end at the very object that LoadAll returned, not
    // at a second reading of the file.
    EXPECT_EQ(plans[1]->product->GetComponent<Gadget>()->blueprint, plans[0]);
    // Loaded templates do not count as live objects, even those with components.
    EXPECT_EQ(LiveObjectCount(), 0);
}

TEST_F(DataTest, BoundEventFinishesItsListAfterHidingItsOwnObject) {
    // The first call hides the object that owns the event, and the calls after it must still run.
    // An entry without "with" passes on the argument of Invoke, here 10, and one with it passes
    // its own value. Target thus ends at 1 + 10 + 100 = 111.
    LoadScene(
        R"([{ "name": "Target", "components": { "Gadget": {} } }, { "name": "Gone", "components": { "Gadget": {} } },
                  { "name": "Switch", "components": { "Gadget": { "onUse": [
                      { "call": "@.->SetActive", "with": false }, "@Gone->Boost", "@Target->Boost",
                      { "call": "@Target:Gadget->Boost", "with": 100 }] } } }])");
    Destroy(Find("Gone"));
    // Carries out the destruction, so the event is invoked with one entry whose target no longer
    // exists.
    Step();
    Get<Gadget>("Switch")->onUse.Invoke(10.0f);
    EXPECT_FALSE(Find("Switch")->IsActiveSelf());
    EXPECT_EQ(Get<Gadget>("Target")->power, 111.0f);
}

TEST_F(DataTest, FaultyDataNamesItsPlaceAndLeavesNothingBehind) {
    // Hen has Egg as a child and Egg extends Hen, so following either would not end. The last but
    // one case expects the whole chain in the message.
    WriteAsset("Hen", R"({ "children": [{ "$extends": "Egg" }] })");
    WriteAsset("Egg", R"({ "$extends": "Hen" })");
    WriteAsset("Old Robot", R"({ "$extends": "Robot" })");
    WriteAsset("Untyped", R"({ "palette": [] })");
    WriteAsset("Scenes/Good", R"({ "objects": [{ "name": "Survivor" }] })");
    // Stays loaded throughout. Its one object is the single live object that must remain after
    // every failed load.
    Scenes::Load("Good");

    // Pairs the members of a faulty object with a part of the expected message. Where the fault
    // lies in another file, as with Untyped and Egg, the message names that file and its line.
    const std::pair<std::string, std::string> cases[] = {
        {R"("name": "A" "tag": "B")", "Scenes/Bad.json:2: malformed JSON"},
        {R"("name": "A", "name": "B")", "Scenes/Bad.json:2: 'name' is given twice"},
        {R"("postion": 0)", "Scenes/Bad.json:2: unknown field 'postion'"},
        {R"("position": [1, 2])", "Scenes/Bad.json:2: expected 3 numbers"},
        {R"("layer": "Attic")", "Scenes/Bad.json:2: unknown layer 'Attic'"},
        {R"("components": { "Gizmo": {} })", "Scenes/Bad.json:2: unknown type 'Gizmo'"},
        {R"("components": { "Gadget": { "powr": 1 } })", "Scenes/Bad.json:2: Gadget has no field 'powr'"},
        {R"("components": { "Gadget": { "power": "lots" } })", "Scenes/Bad.json:2: expected a number for 'power'"},
        {R"("components": { "Gadget": { "finish": "Wet" } })", "Scenes/Bad.json:2: 'Wet' is not one of"},
        {R"("components": { "Gadget": { "partner": "@Nobody" } })", "Scenes/Bad.json:2: '@Nobody': there is no such"},
        {R"("components": { "Gadget": { "onUse": ["@.->Fly"] } })", "Scenes/Bad.json:2: 'Bad/Object' has no method"},
        {R"("components": { "Gadget": { "fitting": { "$type": "Gadget" } } })",
         ":2: 'Gadget' is not a kind of Fitting"},
        {R"("components": { "Gadget": { "blueprint": "Robot" } })", "Scenes/Bad.json:2: the asset 'Robot' is no"},
        {R"("components": { "Gadget": { "blueprint": "Untyped" } })",
         "Untyped.json:1: unknown field 'palette'; expected one of: name, tag, layer, active, position, rotation, "
         "scale, components, children (a file without \"$type\" is read as an object)"},
        {R"("components": { "Gadget": { "blueprint": "../data/x" } })",
         ":2: the path '../data/x' leaves the asset root"},
        {R"("$extends": "/etc/passwd")", "Scenes/Bad.json:2: the path '/etc/passwd' leaves the asset root"},
        {R"("$extends": "Robot", "$with": { "pwr": 1 })", "Scenes/Bad.json:2: Robot.json has no parameter 'pwr'"},
        {R"("$extends": "Old Robot", "$with": { "pwr": 1 })",
         "Scenes/Bad.json:2: Old Robot.json has no parameter 'pwr', nor has what it extends (Robot.json)"},
        {R"("$extends": "Robot", "$overrides": { "Leg": {} })",
         "Scenes/Bad.json:2: there is no inherited object 'Leg'"},
        {R"("$extends": "Hen")", "Egg.json:1: a cycle of templates: Scenes/Bad -> Hen -> Egg -> Hen"},
        {R"("tag": )" + std::string(5000, '['), "Scenes/Bad.json:2: nested too deeply"},
    };
    for (const auto& [members, message] : cases) {
        WriteAsset("Scenes/Bad", "{ \"objects\": [{ \"name\": \"Fine\" },\n{ " + members + " }] }");
        EXPECT_THAT([] { Scenes::Load("Bad"); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
        EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Good"));
        EXPECT_EQ(LiveObjectCount(), 1);
    }

    // Scenes/Bad still holds the last case. A load in the background has no caller to throw to, so
    // the failure shows in its state and in the log.
    const auto load = Scenes::LoadInBackground("Bad");
    Step(2);
    EXPECT_TRUE(load->IsDone() && load->HasFailed() && TakeError("Scenes/Bad.json:2"));
}

TEST_F(DataTest, LinkCannotLeadOutOfTheAssetRoot) {
    WriteFileAtomically(DataFolder() / "secret.json", "{}");
    // Unlike the paths refused above, "Outside/secret" has no ".." and no leading slash. It leaves
    // the root only once the link is followed.
    std::filesystem::create_directory_symlink(DataFolder(), DataFolder().parent_path() / "assets/Outside");
    EXPECT_THROW(Assets::Load<SceneObject>("Outside/secret"), DataError);
}

} // namespace
