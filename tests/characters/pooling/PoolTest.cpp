/*
 * Tests the pool that parks used objects and hands them out again, together with the timer that
 * pushes objects back and the trail cleaner. The fixture writes a small template asset with the ID
 * "shell" and keeps its component as `shell`, which the tests pass to the pool to create
 * containers and pop copies. Destruction shows after a step, so tests on overflow and shrinking
 * advance the world before they look at references.
 */
#include "characters/pooling/AutoPush.h"
#include "characters/pooling/PoolManager.h"
#include "characters/pooling/ShellTrailDisposer.h"
#include "characters/surfaces/DecalObject.h"
#include "engine/effects/Ribbon.h"
#include "engine/objects/Scenes.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules;
using Allocator = PoolManager::Allocator;

namespace {

class PoolTest : public WorldTest {
protected:
    PoolTest() {
        WriteAsset("Shell", R"({ "components": { "PoolObject": { "poolObjectID": "shell" } } })");
        WriteAsset("Scenes/Empty", R"({ "objects": [] })");
        shell = Template("Shell");
    }

    // Returns the component on the loaded asset itself, not on a copy in the scene.
    static Ref<PoolObject> Template(std::string_view path) {
        return Assets::Load<SceneObject>(path)->GetComponent<PoolObject>();
    }
    // Counts the objects parked in the container; those handed out are not included.
    int Held() const { return pool->GetPoolContainer(shell)->GetLength(); }

    Ref<PoolManager> pool = PoolManager::GetRuntimeInstance();
    Ref<PoolObject> shell;
};

TEST_F(PoolTest, AReturnedObjectIsParkedAndThenReusedWhereItIsAskedFor) {
    const auto first = pool->CreateOrPop(shell);
    std::vector<bool> activeInEvents;
    // Notes whether the object is active as each push event fires; it must still be active before
    // the push and be inactive after it.
    const auto note = [&] { activeInEvents.push_back(first->GetObject().IsActiveInHierarchy()); };
    first->OnBeforePushCallback.Add(first.Get(), note);
    first->OnAfterPushCallback.Add(first.Get(), note);
    EXPECT_EQ(pool->GetPoolContainer("shell")->GetSize(), 2);

    first->Push();
    EXPECT_THAT(activeInEvents, testing::ElementsAre(true, false));
    EXPECT_EQ(first->GetTransform().Parent()->Name(), "shell [Container]");

    const auto hand = Get<Transform>(Spawn(R"({ "name": "Hand", "position": [9, 9, 9] })")->Name());
    const std::size_t objects = LiveObjectCount();
    // The position is in world space: taken relative to the hand at (9, 9, 9), it would end up at
    // (10, 11, 12).
    EXPECT_EQ(pool->CreateOrPop(shell, {1, 2, 3}, FromEuler(0, 90, 0), hand), first);
    EXPECT_EQ(LiveObjectCount(), objects);
    EXPECT_TRUE(first->IsActiveAndEnabled());
    EXPECT_EQ(first->GetTransform().Parent(), hand);
    EXPECT_THAT(first->GetTransform().Position(), IsNear(Vec3(1, 2, 3), 1e-4f));

    first->Push();
    EXPECT_FALSE(pool->CreateOrPop(shell, {}, Quat(), nullptr)->GetTransform().Parent());
    // The shell carries no DecalObject, so asking for one gives an empty reference, as does a null
    // template.
    EXPECT_FALSE(pool->CreateOrPop<DecalObject>(shell));
    EXPECT_FALSE(pool->CreateOrPop(nullptr));
}

TEST_F(PoolTest, PushingTwiceNeverGivesTwoCallersOneObject) {
    // With room for one object, a second push that was counted again would overflow the container
    // and destroy the object.
    pool->CreateContainer(shell, Allocator::Dynamic, 1);
    const auto object = pool->Pop(shell);
    object->Push();
    object->Push();
    pool->Push(object);
    Step();

    ASSERT_TRUE(object) << "The second push must not count as an overflow either";
    EXPECT_EQ(pool->Pop(shell), object);
    // If the stack held the object twice, this pop would hand it to a second caller.
    EXPECT_NE(pool->Pop(shell), object);
}

TEST_F(PoolTest, TheAllocatorDecidesWhatHappensWhenEmptyAndWhenFull) {
    // The flags tell whether popping from an empty container makes a new object, and whether a
    // full one keeps a further object pushed into it.
    const std::tuple<Allocator, bool, bool> cases[] = {
        {Allocator::Free, true, true}, {Allocator::Fixed, false, false}, {Allocator::Dynamic, true, false}};
    for (const auto& [allocator, makesMore, keepsMore] : cases) {
        SCOPED_TRACE(EnumName(allocator));
        pool->CreateContainer(shell, allocator, 1);
        const auto only = pool->Pop(shell);
        EXPECT_EQ(static_cast<bool>(pool->Pop(shell)), makesMore);

        // Made outside the pool, so after `only` is back it is one more than the size of 1.
        const auto extra = Instantiate(shell);
        only->Push();
        extra->Push();
        Step();
        EXPECT_EQ(static_cast<bool>(extra), keepsMore);
        // The next case creates a container under the same ID, which would be refused while this
        // one exists.
        EXPECT_TRUE(pool->RemoveContainer(shell));
    }
    EXPECT_FALSE(pool->Pop("shell"));
}

TEST_F(PoolTest, ReallocatingDestroysFromTheTopOrFillsUp) {
    pool->CreateContainer(shell, Allocator::Free, 5);
    Ref<PoolObject> top;
    ASSERT_TRUE(pool->TryPeek(shell, top));

    // From 5, the sizes go down to 2, up to 4 and then to -3, which counts as 0. The peeked object
    // is at the top of the stack, so the first cut destroys it.
    for (const auto& [size, held] : {std::pair(2, 2), {4, 4}, {-3, 0}}) {
        pool->ReallocateContainer(shell, Allocator::Fixed, size);
        Step();
        EXPECT_EQ(Held(), held);
        EXPECT_EQ(Get<Transform>("shell [Container]")->ChildCount(), held);
        EXPECT_FALSE(top);
    }
}

TEST_F(PoolTest, ASecondContainerForAnIdIsRefusedWithoutLeftovers) {
    pool->CreateContainer(shell, Allocator::Free, 2);
    const std::size_t objects = LiveObjectCount();
    EXPECT_THROW(pool->CreateContainer(shell, Allocator::Free, 2), std::invalid_argument);
    EXPECT_THROW(pool->InstantiateContainer(shell, Allocator::Free, 2), std::invalid_argument);
    // The refused calls may leave neither a root nor prefilled copies behind.
    EXPECT_EQ(LiveObjectCount(), objects);
}

TEST_F(PoolTest, AnInstantiatedContainerLeavesItsRootEmpty) {
    pool->InstantiateContainer(shell, Allocator::Fixed, 2);
    EXPECT_EQ(Held(), 2);
    // Unlike the containers of CreateContainer, this one holds its objects without parenting them
    // to the root.
    EXPECT_EQ(Get<Transform>("shell [Container]")->ChildCount(), 0);
}

TEST_F(PoolTest, ParkedObjectsOutliveTheirScene) {
    pool->CreateOrPop(shell);
    const auto madeInScene = pool->CreateOrPop(shell);
    madeInScene->Push();
    Scenes::Load("Empty");
    // The parked object survives the change of scene and is handed out again.
    EXPECT_EQ(pool->CreateOrPop(shell), madeInScene);
}

TEST_F(PoolTest, ARootlessContainerRecoversFromLosingItsObjectsAndItsOriginal) {
    const auto stray = Instantiate(shell);
    // No container exists yet, so this push creates one. It has no root, and the object stays
    // without a parent.
    stray->Push();
    EXPECT_FALSE(stray->GetTransform().Parent());

    Scenes::Load("Empty");
    EXPECT_EQ(Held(), 0);
    // The stray went with its scene, and the ID alone gives nothing to copy; passing the template
    // makes the container usable again.
    EXPECT_FALSE(pool->Pop("shell"));
    EXPECT_TRUE(pool->CreateOrPop(shell));
}

TEST_F(PoolTest, ASceneCanBringItsOwnContainers) {
    LoadScene(R"([{ "name": "Pool", "children": [{ "name": "Spare", "$extends": "Shell", "active": false }],
        "components": { "PoolManager": { "pool": { "shell": {
            "original": "Shell", "allocator": "Fixed", "root": "@.", "objectsStack": ["@Spare"] } } } } }])");
    // The instance is asked for afresh, since `pool` was fetched before this scene was loaded.
    EXPECT_EQ(PoolManager::GetRuntimeInstance()->Pop("shell"), Get<PoolObject>("Spare"));
    EXPECT_FALSE(PoolManager::GetRuntimeInstance()->Pop("shell"));
}

TEST_F(PoolTest, TheTimerStartsAfreshWithEachUseAndTheTrailIsErased) {
    WriteAsset("Timed", R"({ "$extends": "Shell", "components": { "AutoPush": { "delay": 1 } },
        "children": [{ "name": "Trail", "components": { "TrailRenderer": { "time": 9 }, "ShellTrailDisposer": {} } }] })");
    const auto object = pool->CreateOrPop(Template("Timed"));
    Run(0.7f);
    object->Push();
    pool->Pop(object);
    Run(0.7f);
    // 1.4 s have passed in total, more than the delay of 1, but the timer restarted with the pop
    // and stands at 0.7.
    EXPECT_TRUE(object->IsActiveAndEnabled());

    const auto trail = object->GetComponentInChildren<TrailRenderer>();
    int pointsAtPush = -1;
    object->OnBeforePushCallback.Add(object.Get(), [&] { pointsAtPush = trail->PointCount(); });
    ASSERT_GT(trail->PointCount(), 0);
    Run(0.4f);
    // 0.7 + 0.4 = 1.1 s since the pop, so the timer has pushed the object. Held finds it under
    // `shell` because "Timed" inherits that ID.
    EXPECT_EQ(Held(), 1);
    // The trail had points a moment ago, so a count of 0 means it was erased by the time this
    // callback ran.
    EXPECT_EQ(pointsAtPush, 0);

    pool->Pop(object);
    Destroy(object->GetComponentInChildren<ShellTrailDisposer>());
    Run(1.1f);
    EXPECT_GT(pointsAtPush, 0) << "A destroyed disposer listens no more";
}

// As a decal does on a zombie that dies and goes back to its own pool.
TEST_F(PoolTest, ATimedObjectDeactivatedWithWhatItHangsFromGoesBackAtOnce) {
    WriteAsset("Timed", R"({ "$extends": "Shell", "components": { "AutoPush": { "delay": 1 } } })");
    const auto deactivate = [](SceneObject& holder, PoolObject&) { holder.SetActive(false); };
    const auto destroy = [](SceneObject& holder, PoolObject&) { Destroy(&holder); };
    const auto switchOff = [](SceneObject& holder, PoolObject& object) {
        object.GetComponent<AutoPush>()->SetEnabled(false);
        holder.SetActive(false);
    };
    // The number is how many objects the container should hold afterwards. With its timer switched
    // off, the object stays with its holder and the container stays empty.
    const std::array<std::tuple<const char*, std::function<void(SceneObject&, PoolObject&)>, int>, 3> cases{
        {{"deactivated", deactivate, 1}, {"destroyed", destroy, 1}, {"with its timer switched off", switchOff, 0}}};
    for (const auto& [what, end, held] : cases) {
        Restart();
        // The restart replaces the world, so the pool reference has to be fetched again.
        pool = PoolManager::GetRuntimeInstance();
        const auto holder = Spawn(R"({ "name": "Holder" })");
        const auto object = pool->CreateOrPop(Template("Timed"), {}, Quat(), holder->GetTransform());
        Run(0.2f);
        end(*holder, *object);
        Step();
        // The object must outlive even a destroyed holder, which means leaving it before it goes,
        // long before the delay of 1 s is over.
        ASSERT_TRUE(object) << what;
        EXPECT_EQ(pool->GetPoolContainer(object)->GetLength(), held) << what;
        EXPECT_EQ(object->GetTransform().Parent()->Name(), held == 1 ? "shell [Container]" : "Holder") << what;
    }
}

} // namespace
