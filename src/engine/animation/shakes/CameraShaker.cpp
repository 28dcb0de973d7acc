/*
 * Sums the running shakes each frame and lays the sum over the local pose. Displace tells its own
 * last write from a foreign one by comparing the transform with the shaken pose, for position and
 * rotation separately, and takes a foreign value as the new steady one.
 */
#include "engine/animation/shakes/CameraShaker.h"

namespace engine {

void CameraShaker::Describe(TypeBuilder<CameraShaker>& type) {
    type.Field("strengthMultiplier", &CameraShaker::strengthMultiplier);
}

void CameraShaker::RegisterShake(Shake shake) {
    if (IsActiveAndEnabled()) {
        shake.Start(GetTransform().Position(), GetTransform().Rotation());
        shakes.push_back(std::move(shake));
    }
}

void CameraShaker::OnUpdate() {
    if (shakes.empty()) {
        return;
    }
    Displacement sum;
    for (Shake& shake : shakes) {
        shake.Advance(Time::Delta(), GetTransform().Position());
        sum += shake.Current();
    }
    // A finished shake adds zero, so the frame that removes the last one still writes the steady
    // pose, and later frames leave the transform alone.
    std::erase_if(shakes, [](const Shake& shake) { return shake.IsFinished(); });
    Displace(sum * strengthMultiplier);
}

void CameraShaker::OnDisable() {
    if (!shakes.empty()) {
        shakes.clear();
        Displace({});
    }
}

void CameraShaker::Displace(const Displacement& displacement) {
    Transform& transform = GetTransform();
    if (transform.LocalPosition() != shaken.position) {
        steady.position = transform.LocalPosition();
    }
    if (transform.LocalRotation() != shaken.rotation) {
        steady.rotation = transform.LocalRotation();
    }
    transform.SetLocalPosition(steady.position + steady.rotation * displacement.position);
    transform.SetLocalRotation(steady.rotation * FromEuler(displacement.eulerAngles));
    // Read back rather than computed, so the next comparison meets what the transform itself
    // returns.
    shaken = {transform.LocalPosition(), transform.LocalRotation()};
}

} // namespace engine
