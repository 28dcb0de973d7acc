/*
 * Times a frame with much moving physics: 50 kinematic capsules, each with 11 smaller ones as
 * children, a character, a loose crate and one sphere cast. AddCapsule builds both bodies and
 * bones, and the bones follow because they are children of the capsule that is moved. The same
 * lambda runs the warm-up and the timed frames, so both do the same work.
 */
#include "engine/physics/Physics.h"

#include "Allocations.h"
#include "engine/EngineTypes.h"
#include "engine/frame/World.h"
#include "engine/physics/CharacterBody.h"

using namespace engine;

namespace {

constexpr int ZombieCount = 50;
constexpr int BonesPerZombie = 11;

// The place is local: a world position where the parent is null, as for a zombie, and an offset
// from the parent for a bone. The returned reference is good only while the object lives.
Transform& AddCapsule(Ref<Transform> parent, Vec3 place, float radius, float height) {
    const Ref<SceneObject> object = CreateObject("Capsule", parent);
    object->GetTransform().SetLocalPosition(place);
    const Ref<CapsuleCollider> capsule = object->AddComponent<CapsuleCollider>();
    capsule->SetRadius(radius);
    capsule->SetHeight(height);
    object->AddComponent<RigidBody>()->SetKinematic(true);
    return object->GetTransform();
}

/// A street on which a character and a horde walk in circles, with a loose crate. One physics step in each frame.
/// The argument says whether the zombies' bones have their colliders on.
void PhysicsHordeFrame(benchmark::State& state) {
    RegisterEngineTypes();
    World world({});
    CreateObject("Floor")->AddComponent<BoxCollider>()->SetSize({40, 0.1f, 400});
    const Ref<SceneObject> crate = CreateObject("Crate");
    crate->GetTransform().SetPosition({10, 0.55f, 0});
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<RigidBody>();
    const Ref<CharacterBody> player = CreateObject("Player")->AddComponent<CharacterBody>();
    player->GetTransform().SetPosition({0, 1.2f, -10});

    std::vector<Transform*> zombies;
    for (int i = 0; i < ZombieCount; ++i) {
        // Sets out a grid of 5 by 10, one metre apart: number 7 stands at x = 2, z = 1.
        zombies.push_back(&AddCapsule(nullptr, Vec3(i % 5, 1, i / 5), 0.4f, 1.8f));
        for (int bone = 0; bone < BonesPerZombie; ++bone) {
            // Only the collider is switched. Its object and rigid body exist for either argument,
            // so the two runs differ by 550 enabled colliders and nothing else in the setup.
            AddCapsule(zombies.back(), Random().InsideUnitSphere() * 0.7f, 0.1f, 0.4f)
                .GetComponent<Collider>()
                ->SetEnabled(state.range(0) != 0);
        }
    }
    const auto frame = [&] {
        // The stride is 0.04 long at any time, and its direction turns by one radian a second,
        // which closes the path into a circle and keeps the walkers on the street.
        const Vec3 stride = Vec3(std::cos(Time::Now()), 0, std::sin(Time::Now())) * 0.04f;
        for (Transform* zombie : zombies) {
            zombie->Translate(stride);
        }
        player->Move(stride + Axis::Down * 0.1f);
        benchmark::DoNotOptimize(Physics::CastSphere({{2, 1.5f, -8}}, 0.1f));
        world.Step(Time::FixedStep());
    };
    // Untimed frames give the crate and the character, which start above the floor, time to settle
    // before the measurement.
    for (int i = 0; i < 400; ++i) {
        frame();
    }
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        frame();
    }
}
BENCHMARK(PhysicsHordeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
