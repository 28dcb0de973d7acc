/*
 * Offers small operations on transforms, rigid bodies, layers and animators, and makes random
 * identifiers. The scene helpers act once per call and keep nothing, so a turn or a frozen axis
 * lasts only if the caller repeats it. Identifiers draw on a generator of their own.
 */
#include "core/utilities/TarnwickExtension.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"

using namespace engine;

namespace TarnwickFPSRuntime::CoreModules::TarnwickExtension {

namespace {

constexpr std::string_view GuidShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
constexpr std::string_view HexDigits = "0123456789abcdef";

/// Apart from the game's generator, so that naming things never changes the course of a run.
struct IdSource {
    RandomGenerator random;
};

Vec3 WithComponent(Vec3 vector, Axis axis, float value) {
    vector[static_cast<int>(axis)] = value;
    return vector;
}

} // namespace

void LookAt(Transform& transform, const Transform& target, float smooth) {
    const Quat wanted = LookRotation(target.Position() - transform.Position());
    // Covers a share of the remaining angle, so the turn slows as it nears the target: with a
    // smooth of 6 and a frame of 1/60 s, a tenth per call.
    transform.SetRotation(Slerp(transform.Rotation(), wanted, Time::Delta() * smooth));
}

void FreezeRotation(Transform& transform, Axis axis, float value) {
    transform.SetLocalEulerAngles(WithComponent(transform.LocalEulerAngles(), axis, value));
}

void FreezePosition(Transform& transform, Axis axis, float value) {
    transform.SetLocalPosition(WithComponent(transform.LocalPosition(), axis, value));
}

void SetKinematic(Transform& transform, bool value) {
    const std::vector<Ref<RigidBody>> bodies = transform.GetComponentsInChildren<RigidBody>();
    // Starts at 1, so the first body found keeps its state; with fewer than two bodies nothing
    // changes.
    for (std::size_t i = 1; i < bodies.size(); ++i) {
        bodies[i]->SetKinematic(value);
    }
}

void SetLayerRecursively(Transform& transform, int layer) {
    // Inactive objects are included, so they already have the layer when they are switched on.
    transform.GetObject().Walk(Inactive::Include, [layer](SceneObject& object) { object.SetLayer(layer); });
}

void SetLayer(std::span<const Ref<SceneObject>> objects, int layer) {
    for (const Ref<SceneObject>& object : objects) {
        object->SetLayer(layer);
    }
}

void CrossFadeInFixedTime(Ref<Animator> animator, const AnimatorState& state) {
    if (animator) {
        animator->CrossFade(state.GetNameHash(), state.GetFixedTime(), state.GetLayer());
    }
}

std::string GenerateID(int length) {
    if (length < 0) {
        throw std::out_of_range("An identifier's length cannot be negative.");
    }
    std::string id;
    for (int i = 0; i < length; ++i) {
        // A position that falls on a dash adds nothing, so the text can be shorter than the length
        // asked for: 36 gives 32 digits, 9 gives 8. Past 36 the shape repeats.
        if (GuidShape[i % GuidShape.size()] != '-') {
            id += HexDigits[Service<IdSource>().random.Range(0, static_cast<int>(HexDigits.size()))];
        }
    }
    return id;
}

} // namespace TarnwickFPSRuntime::CoreModules::TarnwickExtension
