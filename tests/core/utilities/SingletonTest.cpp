/*
 * Follows a singleton through its life: creation on demand, survival across scene loads,
 * replacement by a newer instance, duplicates, and quitting. LoneKeeper keeps the inherited
 * registration, while ShyKeeper overrides it away and so forces the search path. The instance is
 * shared by the whole class, so the order of the steps within a test matters.
 */
#include "core/utilities/Singleton.h"

#include "engine/objects/Scenes.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace {

// Makes the inherited OnQuit public, so that a test can start quitting by hand.
class LoneKeeper final : public Singleton<LoneKeeper> {
public:
    using Singleton::OnQuit;
};

/// Never registers itself, so that it has to be searched for.
class ShyKeeper final : public Singleton<ShyKeeper> {
    void OnCreate() override {}
};

using SingletonTest = WorldTest;

TEST_F(SingletonTest, IsMadeOnDemandAndOutlivesScenesOnlyAsARoot) {
    WriteAsset("Scenes/Empty", R"({ "objects": [] })");
    const Ref<SceneObject> parent = CreateObject("Parent");
    const Ref<LoneKeeper> child = CreateObject("Child", parent->GetTransform())->AddComponent<LoneKeeper>();
    EXPECT_EQ(LoneKeeper::GetRuntimeInstance(), child);

    Scenes::Load("Empty");
    // The keeper sat below a parent, so it went with its scene; the one made next is a root and
    // stays.
    EXPECT_FALSE(child);
    const Ref<LoneKeeper> made = LoneKeeper::GetRuntimeInstance();
    EXPECT_EQ(made->Name(), "[Singleton] - LoneKeeper");
    Scenes::Load("Empty");
    EXPECT_EQ(LoneKeeper::GetRuntimeInstance(), made);

    const Ref<LoneKeeper> later = CreateObject("Later")->AddComponent<LoneKeeper>();
    Step();
    EXPECT_EQ(LoneKeeper::GetRuntimeInstance(), later);
    // The newcomer takes over as the instance, but the earlier object is not destroyed.
    EXPECT_TRUE(made);
}

TEST_F(SingletonTest, ReportsSeveralUnregisteredInstancesOnce) {
    const Ref<ShyKeeper> first = CreateObject("First")->AddComponent<ShyKeeper>();
    CreateObject("Second")->AddComponent<ShyKeeper>();
    EXPECT_EQ(ShyKeeper::GetRuntimeInstance(), first);
    EXPECT_EQ(ShyKeeper::GetRuntimeInstance(), first);
    EXPECT_EQ(LogCount("really wrong  - there should never be more than 1 singleton!"), 1);
    EXPECT_TRUE(TakeError("[Singleton]"));
}

TEST_F(SingletonTest, IsGoneFromQuittingUntilTheNextRun) {
    LoneKeeper::GetRuntimeInstance()->OnQuit();
    EXPECT_FALSE(LoneKeeper::GetRuntimeInstance());
    EXPECT_EQ(LogCount("LoneKeeper' already destroyed on application quit."), 1);
    // Quitting blocks the making of new instances until a new run clears that state.
    Restart();
    EXPECT_TRUE(LoneKeeper::GetRuntimeInstance());
}

} // namespace
