/*
 * Exercises the scene helpers against a small live world: type and attribute lookup, identifiers,
 * rigid bodies and layers, animator fades, the collision matrix, camera rays and navigation. The
 * annotated structs form a three-level chain whose attribute sits on the root alone, so that
 * lookup has something to inherit. The other tests spawn objects from JSON, call a helper and then
 * read the state of the objects or the value returned.
 */
#include "core/attributes/ConditionAttributes.h"
#include "core/attributes/TarnwickBaseAttribute.h"
#include "core/utilities/AnimatorExtensions.h"
#include "core/utilities/Math.h"
#include "core/utilities/PhysicsCollisionMatrix.h"
#include "core/utilities/TarnwickExtension.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace {

struct AnnotatedRoot : Component {
    static void Describe(TypeBuilder<AnnotatedRoot>& type) { type.With(VisibleIfAttribute("mode", "Free")); }
};
struct AnnotatedChild : AnnotatedRoot {
    static void Describe(TypeBuilder<AnnotatedChild>& type) { type.Base<AnnotatedRoot>(); }
};
struct AnnotatedGrandchild final : AnnotatedChild {};

using SceneHelpersTest = WorldTest;

TEST_F(SceneHelpersTest, FindsSubclassesAndInheritedAttributes) {
    const TypeInfo& grandchild = TypeOf<AnnotatedGrandchild>();
    const TypeInfo& child = TypeOf<AnnotatedChild>();
    // With true the search stops at the direct subclass; with false it goes on to the grandchild.
    EXPECT_THAT(TarnwickExtension::FindSubclassesOf<AnnotatedRoot>(true), testing::ElementsAre(&child));
    EXPECT_THAT(TarnwickExtension::FindSubclassesOf<AnnotatedRoot>(false),
                testing::UnorderedElementsAre(&child, &grandchild));
    // The attribute was declared two levels up, so finding it here proves that lookup climbs the
    // base classes.
    EXPECT_EQ(TarnwickExtension::GetAttribute<ConditionAttribute>(grandchild)->SecondProperty, "Free");
    EXPECT_EQ(TarnwickExtension::GetAttribute<ComponentIcon>(grandchild), nullptr);
}

TEST_F(SceneHelpersTest, IdentifiersLoseTheirDashes) {
    // The length asked for counts the dashes that are then taken out: 16 characters hold two,
    // which leaves 14 digits, and 40 hold four, which leaves 36.
    for (const auto& [asked, digits] : {std::pair{7, 7}, {16, 14}, {40, 36}}) {
        EXPECT_THAT(TarnwickExtension::GenerateID(asked), testing::MatchesRegex(fmt::format("[0-9a-f]{{{}}}", digits)));
    }
    EXPECT_NE(TarnwickExtension::GenerateID(7), TarnwickExtension::GenerateID(7));
}

TEST_F(SceneHelpersTest, KinematicSparesTheFirstBodyAndLayersReachInactiveChildren) {
    const Ref<SceneObject> figure = Spawn(R"({ "components": { "RigidBody": {} }, "children": [
        { "name": "Arm", "components": { "RigidBody": {} } }, { "name": "Hat", "active": false } ] })");
    TarnwickExtension::SetKinematic(figure->GetTransform(), true);
    TarnwickExtension::SetLayerRecursively(figure->GetTransform(), 9);
    // The body on the transform passed in keeps its own setting; the change reaches the one on the
    // child.
    EXPECT_FALSE(figure->GetComponent<RigidBody>()->IsKinematic());
    EXPECT_TRUE(Get<RigidBody>("Arm")->IsKinematic());
    EXPECT_EQ(Find("Hat")->Layer(), 9);
}

TEST_F(SceneHelpersTest, CrossFadesByNameAndToleratesAMissingAnimator) {
    WriteAsset("Idle", R"({ "$type": "AnimationClip", "length": 1 })");
    WriteAsset("Fire", R"({ "$type": "AnimationClip", "length": 0.75 })");
    const auto controller = AnimationController::FromClips(
        std::vector{Assets::Load<AnimationClip>("Idle"), Assets::Load<AnimationClip>("Fire")});
    const Ref<Animator> animator = CreateObject("Gun")->AddComponent<Animator>();
    // Without a controller there are no clips to search, and the answer is 0 rather than a
    // failure.
    EXPECT_EQ(AnimatorExtensions::GetAnimationClipLength(animator, "Fire"), 0);
    animator->SetController(controller.get());
    EXPECT_EQ(AnimatorExtensions::GetAnimationClipLength(animator, "Fire"), 0.75f);

    Step(); // There is nothing to fade from until a state has played.
    TarnwickExtension::CrossFadeInFixedTime(nullptr, "Fire");
    TarnwickExtension::CrossFadeInFixedTime(animator, {"Fire", 0, 0.3f});
    // The fade takes 0.3 seconds, so it is still running after 0.2 and over after 0.4.
    Run(0.2f);
    EXPECT_TRUE(animator->CurrentState().Is("Fire") && animator->IsFading());
    Run(0.2f);
    EXPECT_FALSE(animator->IsFading());
    // The animator was given a bare pointer to a controller that this test body owns, so it has to
    // let go before the owner is destroyed.
    animator->SetController(nullptr);
}

TEST_F(SceneHelpersTest, TheCollisionMatrixIsReadOnce) {
    Physics::SetLayersCollide(28, 29, false);
    EXPECT_FALSE(PhysicsCollisionMatrix::LoadMaskForLayer(28).Has(29));
    Physics::SetLayersCollide(28, 30, false);
    // Layers 28 and 30 were parted after the first load had read the matrix, so the mask still
    // shows them colliding.
    EXPECT_TRUE(PhysicsCollisionMatrix::LoadMaskForLayer(30).Has(28));
    EXPECT_THROW(PhysicsCollisionMatrix::LoadMaskForLayer(32), std::out_of_range);
    EXPECT_THROW(PhysicsCollisionMatrix::LoadMaskForLayer(-1), std::out_of_range);
}

TEST_F(SceneHelpersTest, CullingRaysRunThroughTheNearPlanesCornersAndPassTriggers) {
    LoadScene(R"([
        { "name": "Eye", "components": { "Camera": { "fieldOfView": 90, "nearClip": 1 } } },
        { "name": "Mist", "position": [0, 0, 2], "components": { "BoxCollider": { "size": [50, 50, 1], "isTrigger": true } } },
        { "name": "Beam", "position": [0, 6, 4], "components": { "BoxCollider": { "size": [50, 3, 1] } } } ])");
    const Ref<Camera> camera = Get<Camera>("Eye");
    const ClipPlanePoints corners = Math::NearClipPlanePoints(*camera, {}, 0.5f);
    // At 90 degrees the near plane, 1 away, reaches 1 above its centre. The margin of 0.5 brings
    // that to 1.5, and the width follows by the aspect.
    EXPECT_THAT(corners.UpperRight, IsNear(Vec3(1.5f * camera->Aspect(), 1.5f, 1), 1e-4f));

    Hit hit;
    // The middle of the view is free of solid colliders. A ray through an upper corner climbs 1.5
    // for each unit forward, so it is at height 5.25 when it meets the beam's face at z 3.5,
    // within the beam's span of 4.5 to 7.5.
    ASSERT_TRUE(Math::CullingRayCast({}, corners, hit, 30, LayerMask::Everything()));
    EXPECT_EQ(hit.transform->Name(), "Beam");
    EXPECT_LT(hit.point.x, 0);
    // The beam begins 3.5 ahead, out of reach of a ray 3 long, and the trigger in between does not
    // count.
    EXPECT_FALSE(Math::CullingRayCast({}, corners, hit, 3, LayerMask::Everything()));
}

TEST_F(SceneHelpersTest, ARandomDestinationIsOnTheMeshOrElseTheCentre) {
    const Vec3 center(2, 1, 2);
    // No navigation surface exists yet, so the centre comes back unchanged.
    EXPECT_EQ(Math::GetRandomDestination(center, 8), center);
    Spawn(
        R"({ "position": [0, -0.5, 0], "components": { "BoxCollider": { "size": [30, 1, 30] }, "NavigationSurface": {} } })");
    const Vec3 destination = Math::GetRandomDestination({}, 8);
    EXPECT_NE(destination, Vec3());
    // The box is 1 high and centred at -0.5, which puts its walkable top at 0.
    EXPECT_NEAR(destination.y, 0, 0.3f);
}

} // namespace
