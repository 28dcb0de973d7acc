/*
 * Checks how the pool hands out, takes back and forgets instances of one prefab. PoolWitness
 * records creations and the position at each enabling, and calls Despawn again from OnDisable, so
 * each return to the pool also re-enters it. The tests spawn, despawn at once or after a delay,
 * and then look at identity, active state and the resting count.
 */
#include "engine/pooling/ObjectPool.h"

#include "engine/objects/Scenes.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class PoolWitness final : public Component {
public:
    int creations = 0;
    std::vector<Vec3> enabledAt;

private:
    void OnCreate() override { ++creations; }
    void OnEnable() override { enabledAt.push_back(GetTransform().Position()); }
    void OnDisable() override { ObjectPool::Despawn(GetObject()); }
};

class ObjectPoolTest : public WorldTest {
protected:
    ObjectPoolTest() {
        RegisterTypes<PoolWitness>();
        WriteAsset("Spark", R"({"scale": 2, "components": {"PoolWitness": {}}})");
        spark = Assets::Load<SceneObject>("Spark");
    }

    Ref<SceneObject> spark;
};

TEST_F(ObjectPoolTest, AnInstanceIsReusedInPlaceAndNeverHandedOutTwice) {
    const Ref<PoolWitness> first = ObjectPool::Spawn(spark->GetComponent<PoolWitness>(), {.position = Vec3(1, 0, 0)});
    // The prefab has scale 2, so finding 2 again after the next spawn shows that this change was
    // undone.
    first->GetTransform().SetLocalScale(Vec3(9.0f));
    ObjectPool::Despawn(first->GetObject());
    ObjectPool::Despawn(first->GetObject());
    EXPECT_EQ(ObjectPool::RestingCount(spark), 1);

    const Ref<SceneObject> parent = CreateObject("Parent");
    const Ref<SceneObject> again =
        ObjectPool::Spawn(spark, {.position = Vec3(0, 5, 0), .parent = parent->GetTransform()});
    EXPECT_EQ(again, &first->GetObject());
    EXPECT_EQ(again->Path(), "Parent/Spark");
    EXPECT_EQ(again->GetTransform().LocalScale(), Vec3(2.0f));
    EXPECT_EQ(first->creations, 1);
    // The second entry is the new position, so the instance must be placed before it is enabled.
    EXPECT_THAT(first->enabledAt, testing::ElementsAre(Vec3(1, 0, 0), Vec3(0, 5, 0)));
    EXPECT_NE(ObjectPool::Spawn(spark), again);
}

TEST_F(ObjectPoolTest, ADelayCountsScaledTimeAndEndsWithTheUseItWasFor) {
    frameTime = 0.02f; // Five of them fall short of 0.1 by a rounding error.
    const Ref<SceneObject> instance = ObjectPool::Spawn(spark);
    ObjectPool::Despawn(instance, 0.1f);
    Step(5);
    EXPECT_FALSE(instance->IsActiveSelf());

    ASSERT_EQ(ObjectPool::Spawn(spark), instance);
    ObjectPool::Despawn(instance, 1.0f);
    Time::SetScale(0.5f);
    // At half speed 1.8 s count as 0.9 s, short of the delay of 1 s; 0.4 s more bring it to 1.1 s.
    Run(1.8f);
    EXPECT_TRUE(instance->IsActiveSelf());
    Run(0.4f);
    EXPECT_FALSE(instance->IsActiveSelf());

    // Neither a delay left from an earlier use nor one asked for while the instance rests may end
    // the use that starts below.
    ObjectPool::Despawn(ObjectPool::Spawn(spark), 0.1f);
    ObjectPool::Despawn(instance);
    ObjectPool::Despawn(instance, 0.1f);
    ASSERT_EQ(ObjectPool::Spawn(spark), instance);
    Run(1.0f);
    EXPECT_TRUE(instance->IsActiveSelf());
}

TEST_F(ObjectPoolTest, AStrangerIsDestroyedAndASceneChangeLeavesThePoolUsable) {
    const Ref<SceneObject> stranger = Instantiate(spark);
    ObjectPool::Despawn(stranger);
    EXPECT_FALSE(stranger->IsActiveSelf());
    Step();
    EXPECT_FALSE(stranger);

    WriteAsset("Scenes/Empty", R"({"objects": []})");
    Scenes::Load("Empty");
    const Ref<SceneObject> inUse = ObjectPool::Spawn(spark);
    // One instance is in use and another rests when the scene changes, so the pool has to forget
    // both kinds.
    ObjectPool::Despawn(ObjectPool::Spawn(spark));
    Scenes::Load("Empty");
    Step();
    EXPECT_FALSE(inUse);
    EXPECT_EQ(ObjectPool::RestingCount(spark), 0);
    EXPECT_TRUE(ObjectPool::Spawn(spark)->IsActiveInHierarchy());
}

TEST_F(ObjectPoolTest, AnInstanceThatDespawnsItselfAsItIsDestroyedIsNotHandedOut) {
    const Ref<SceneObject> doomed = ObjectPool::Spawn(spark);
    // Destruction disables the object, and OnDisable then offers the dying instance to the pool.
    Destroy(doomed);
    Step();
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(ObjectPool::Spawn(spark)->IsActiveInHierarchy());
}

} // namespace
} // namespace engine
