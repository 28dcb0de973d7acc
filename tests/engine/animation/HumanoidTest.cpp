/*
 * Poses a small figure by inverse kinematics and drops jointed dolls, then compares bones with
 * values worked out by hand. One fixture forwards the animator's IK callback to a lambda that each
 * test swaps before stepping frames. The other builds its dolls from one asset and lets animation
 * or physics move them.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/humanoid/RagdollBlender.h"
#include "engine/physics/RigidBody.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class ScriptedIkPass final : public Component, public IkListener {
public:
    // Starts as an empty lambda because calling an empty std::function throws.
    std::function<void()> pass = [] {};

private:
    void OnIkPass(int) override { pass(); }
};

class HumanoidTest : public WorldTest {
protected:
    HumanoidTest() {
        // The quarter turn makes the figure face world +X, so forward is not the default axis.
        // Hip, knee and foot stand at heights 1, 0.5 and 0, which gives the leg a reach of 1, and
        // the skull sits at 1.6.
        const Ref<SceneObject> figure = Spawn(R"({ "rotation": [0, 90, 0],
            "components": { "Animator": { "bones": { "Head": "@Skull" }, "controller": { "ik": true, "states": { "Idle": {} } } } },
            "children": [{ "name": "Hips", "position": [0, 1, 0], "children": [
                { "name": "LeftUpperLeg", "children": [{ "name": "LeftLowerLeg", "position": [0, -0.5, 0],
                    "children": [{ "name": "LeftFoot", "position": [0, -0.5, 0] }] }] },
                { "name": "Spine", "children": [{ "name": "Skull", "position": [0, 0.6, 0] }] }] }] })");
        animator = figure->GetComponent<Animator>();
        script = figure->AddComponent<ScriptedIkPass>();
    }

    Transform& Bone(HumanBone bone) { return *animator->Bone(bone); }

    Ref<Animator> animator;
    Ref<ScriptedIkPass> script;
};

TEST_F(HumanoidTest, AFootReachesItsGoalByWeightWithTheKneeForward) {
    struct Case {
        Vec3 goal;
        float weight;
        Vec3 expected;
    };
    // The goal (5, 1, 0) is out of reach of the hip at (0, 1, 0), so the straight leg ends at (1,
    // 1, 0). Weight 0.5 goes half the way from height 0 to 0.4.
    const Case cases[] = {
        {{0, 0.4f, 0}, 1, {0, 0.4f, 0}},    {{0.3f, 0.3f, 0.2f}, 1, {0.3f, 0.3f, 0.2f}},
        {{0, 0.4f, 0}, 0.5f, {0, 0.2f, 0}}, {{5, 1, 0}, 1, {1, 1, 0}},
        {{0, 0.4f, 0}, 0, {0, 0, 0}},
    };
    for (const Case& each : cases) {
        script->pass = [&] {
            animator->Goal(Limb::LeftFoot) = {each.goal, FromEuler(20, 0, 0), each.weight, each.weight};
        };
        Step(3);
        EXPECT_THAT(Bone(HumanBone::LeftFoot).Position(), IsNear(each.expected, 2e-3f));
        if (each.weight > 0) {
            // For a foot 0.6 below the hip, the knee stands out by sqrt(0.5² - 0.3²) = 0.4 along
            // the figure's forward, +X.
            EXPECT_GT(Bone(HumanBone::LeftLowerLeg).Position().x, 0.2f);
        }
        if (each.weight == 1) {
            EXPECT_LT(Angle(Bone(HumanBone::LeftFoot).Rotation(), FromEuler(20, 0, 0)), 0.2f);
        }
    }
}

TEST_F(HumanoidTest, TheHeadLooksAtAPointWithinTheClampAndComesBack) {
    LookWeights weights{.body = 1, .clamp = 0};
    // The point is level with the head, so looking at it is a pure turn of 90 degrees from +X to
    // +Z. Weights are captured by reference, so the later clamp reaches the next pass.
    script->pass = [&] { animator->LookAt({0, 1.6f, 5}, weights); };
    Step(3);
    EXPECT_THAT(Bone(HumanBone::Head).Forward(), IsNear(Axis::Forward, 0.01f));
    EXPECT_NEAR(Angle(Bone(HumanBone::Spine).Forward(), Axis::Right), 36, 1);

    weights.clamp = 0.75f;
    Step();
    EXPECT_NEAR(Angle(Bone(HumanBone::Head).Forward(), Axis::Right), 45, 1);

    // A look lasts just for the pass that asks for it, so one frame without the script brings the
    // head back.
    script->SetEnabled(false);
    Step();
    EXPECT_THAT(Bone(HumanBone::Head).Forward(), IsNear(Axis::Right, 0.01f));
}

class RagdollBlenderTest : public WorldTest {
protected:
    Ref<RagdollBlender> SpawnDoll(float x) {
        WriteAsset("Doll", R"({ "components": { "RagdollBlender": {}, "Animator": { "controller": {
                "states": { "Death": { "clip": { "tracks": { "Head": [[0, 0, 0], [60, 0, 0]] }, "length": 0.5 } } } } } },
            "children": [{ "name": "Hips", "components": { "SphereCollider": { "radius": 0.3 }, "RigidBody": { "mass": 20 } },
                "children": [{ "name": "Head", "position": [0, 0.5, 0],
                    "components": { "SphereCollider": { "radius": 0.1 }, "RigidBody": {}, "HingeJoint": {} } }] }] })");
        return Instantiate(Assets::Load<RagdollBlender>("Doll"), {.position = Vec3(x, 0, 0)});
    }
    static Transform& Part(Ref<RagdollBlender> doll, std::string_view name) {
        return *doll->GetTransform().FindDescendant(name);
    }
};

TEST_F(RagdollBlenderTest, AFigureStandsUntilReleasedThenFallsWithItsMusclesPulling) {
    const Ref<RagdollBlender> held = SpawnDoll(0);
    const Ref<RagdollBlender> tense = SpawnDoll(10);
    const Ref<RagdollBlender> limp = SpawnDoll(20);
    // The push comes before the release and must survive it: 5 m/s for one second carries the hips
    // from x = 10 to about 15.
    Part(tense, "Hips").GetComponent<RigidBody>()->AddForce({5, 0, 0}, ForceMode::VelocityChange);
    tense->SetPoseForce(0.8f);
    tense->Release(1, 0.2f);
    limp->SetPoseForce(0);
    limp->Release(1, 0);
    Run(1);

    EXPECT_THAT(Part(held, "Hips").Position(), IsNear(Vec3(0), 1e-3f));
    // The clip ends after 0.5 s, and the head then holds its last pose.
    EXPECT_NEAR(Angle(Part(held, "Head").LocalRotation(), Quat()), 60, 0.5f);
    EXPECT_LT(Part(tense, "Hips").Position().y, -4);
    EXPECT_GT(Part(tense, "Hips").Position().x, 14);
    EXPECT_LT(Angle(Part(tense, "Head").LocalRotation(), FromEuler(60, 0, 0)), 15);
    EXPECT_LT(Angle(Part(limp, "Head").LocalRotation(), Quat()), 5);
}

} // namespace
