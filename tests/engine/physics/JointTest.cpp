/*
 * Builds a figure and a lid out of jointed bodies, lets gravity or a blow act on them, and checks
 * that the joints hold, limit and let go. KnockDown lays its own floor and figure, so a test that
 * calls it repeatedly must call Restart in between.
 */
#include "PhysicsWorldTest.h"

using namespace engine;

namespace {

class PhysicsJointTest : public PhysicsWorldTest {
protected:
    /// Eleven nested bones, kinematic as while they are animated.
    std::vector<Ref<RigidBody>> SpawnFigure() {
        WriteAsset("Bone", R"({"$params": {"center": [0, -0.2, 0], "radius": 0.08, "mass": 4}, "layer": "Ragdoll",
            "components": {"RigidBody": {"isKinematic": true, "mass": "$mass"},
                           "CapsuleCollider": {"center": "$center", "radius": "$radius", "height": 0.4}}})");
        // A limb is two bones, so four limbs and the three bones placed singly make eleven. A
        // bone's capsule ends 0.4 below its origin, and the next one starts just beyond, at 0.42.
        WriteAsset("Limb", R"({"$extends": "Bone", "components": {"BallJoint": {"swing": 70}}, "children": [
            {"$extends": "Bone", "position": [0, -0.42, 0], "components": {"HingeJoint": {"limits": [0, 120]}}}]})");
        return Spawn(R"({"$extends": "Bone", "$with": {"center": 0, "radius": 0.15, "mass": 12}, "position": [0, 1, 0],
            "children": [
                {"$extends": "Limb", "position": [-0.12, -0.1, 0]}, {"$extends": "Limb", "position": [0.12, -0.1, 0]},
                {"$extends": "Bone", "$with": {"center": [0, 0.2, 0], "radius": 0.17, "mass": 16}, "position": [0, 0.15, 0],
                 "components": {"BallJoint": {"swing": 25}}, "children": [
                    {"$extends": "Limb", "position": [-0.28, 0.35, 0]}, {"$extends": "Limb", "position": [0.28, 0.35, 0]},
                    {"$extends": "Bone", "$with": {"center": [0, 0.15, 0]}, "position": [0, 0.42, 0],
                     "components": {"BallJoint": {}}}]}]})")
            ->GetComponentsInChildren<RigidBody>();
    }

    /// Lets a figure go limp with a blow to one bone, and gives where its bones come to rest.
    std::vector<Vec3> KnockDown(int bone, Vec3 blow) {
        Floor();
        const auto bones = SpawnFigure();
        Step(3);
        std::vector<Vec3> sockets;
        for (const auto& each : bones) {
            // Taken before the release, since a joint that holds leaves its bone at this place
            // relative to the parent.
            sockets.push_back(each->GetTransform().LocalPosition());
            each->SetKinematic(false);
        }
        // A kinematic body ignores forces, so the blow must follow the release. As a velocity
        // change it moves a bone of mass 4 as fast as one of 16.
        bones[bone]->AddForce(blow, ForceMode::VelocityChange);
        EXPECT_TRUE(RunUntil([&] { return bones.front()->IsSleeping(); }));

        std::vector<Vec3> places;
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const Transform& transform = bones[i]->GetTransform();
            places.push_back(transform.Position());
            EXPECT_THAT(transform.Position(), IsNear(bones[i]->Position(), 0.001f));
            EXPECT_NEAR(transform.Position().y, 0.3f, 0.31f);
            // The first bone is the root: its local position is its place in the world, which the
            // fall changes.
            EXPECT_TRUE(i == 0 || Distance(transform.LocalPosition(), sockets[i]) < 0.02f) << "bone " << i;
        }
        return places;
    }
};

} // namespace

TEST_F(PhysicsJointTest, ARagdollFallsInOnePieceAndComesToRestWhereverItIsStruck) {
    for (int bone = 0; bone < 11; ++bone) {
        SCOPED_TRACE(bone);
        // Even bones are struck downwards at 30 m/s and odd ones upwards at 15, with 40 along the
        // floor's long side.
        KnockDown(bone, Vec3(0.2f, bone % 2 == 0 ? -0.6f : 0.3f, 0.8f) * 50.0f);
        Restart();
    }
}

TEST_F(PhysicsJointTest, TheSameBlowGivesTheSameFall) {
    const std::vector<Vec3> first = KnockDown(5, {1, 0, 8});
    Restart();
    // Compared with == and no tolerance of its own, so state that outlives Restart and sways the
    // simulation shows up here.
    EXPECT_EQ(KnockDown(5, {1, 0, 8}), first);
}

TEST_F(PhysicsJointTest, AHingeStopsAtItsLimitFollowsAKinematicBodyAndLetsGoWhenThatIsDestroyed) {
    LoadScene(R"([{"name": "Frame", "components": {"RigidBody": {"isKinematic": true}}},
        {"name": "Lid", "components": {"BoxCollider": {"size": [1, 0.1, 1], "center": [0, 0, 0.5]},
                                       "HingeJoint": {"connectedBody": "@Frame", "limits": [-10, 40]}}}])");
    const Transform& lid = Find("Lid")->GetTransform();
    // The lid's box is centred 0.5 from the hinge, so its weight swings it until the limit of 40
    // degrees holds it.
    Run(4);
    EXPECT_NEAR(lid.EulerAngles().x, 40.0f, 1.0f);
    Find("Frame")->GetTransform().Translate({0, 0.3f, 0});
    Run(1);
    EXPECT_THAT(lid.Position(), IsNear(Vec3(0, 0.3f, 0), 0.01f));
    Destroy(Find("Frame"));
    // A free fall covers about 4.9 m in a second, so a lid that is let go ends well below -3.
    Run(1);
    EXPECT_LT(lid.Position().y, -3.0f);
}
