/*
 * Varies a pooled mark each time it is enabled and restores its stored pose after it goes back to
 * the pool. Enabling applies the random rotation and scale if they are switched on, then plays a
 * sound. Both draws start from the stored originals rather than the current transform, so
 * variations do not pile up over reuses.
 */
#include "characters/surfaces/DecalObject.h"

#include "engine/audio/SoundSource.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void DecalObject::Describe(TypeBuilder<DecalObject>& type) {
    type.Base<PoolObject>()
        .Field("originalScale", &DecalObject::originalScale)
        .Field("originalRotation", &DecalObject::originalRotation)
        .Field("randomizeScale", &DecalObject::randomizeScale)
        .Field("minRandomScale", &DecalObject::minRandomScale)
        .Field("maxRandomScale", &DecalObject::maxRandomScale)
        .Field("randomizeRotation", &DecalObject::randomizeRotation)
        .Field("rotationAxis", &DecalObject::rotationAxis)
        .Field("minRandomRotation", &DecalObject::minRandomRotation)
        .Field("maxRandomRotation", &DecalObject::maxRandomRotation)
        .Field("sounds", &DecalObject::sounds);
}

void DecalObject::OnCreate() {
    PoolObject::OnCreate();
    audioSource = GetComponent<SoundSource>();
}

void DecalObject::OnEnable() {
    if (randomizeRotation) {
        ApplyRandomRotation();
    }
    if (randomizeScale) {
        ApplyRandomScale();
    }
    PlayRandomSound();
}

void DecalObject::OnAfterPush() {
    PoolObject::OnAfterPush();
    ResetTransform();
}

void DecalObject::ResetTransform() {
    GetTransform().SetEulerAngles(originalRotation);
    GetTransform().SetLocalScale(originalScale);
}

Vec3 DecalObject::GetRandomScale() const {
    // With an original scale of 1 and the default range of 0.5 to 1, each axis ends between 1.5
    // and 2.
    return originalScale + Random().Range(minRandomScale, maxRandomScale);
}

Vec3 DecalObject::GetRandomRotation() const {
    Vec3 angles = originalRotation;
    // The drawn angle replaces the original one on this axis. The cast relies on X, Y, Z being
    // declared in the order of the vector's components.
    angles[static_cast<int>(rotationAxis)] = Random().Range(minRandomRotation, maxRandomRotation);
    return angles;
}

void DecalObject::PlayRandomSound() {
    if (!sounds.empty()) {
        audioSource->PlayOneShot(sounds[Random().Range(0, static_cast<int>(sounds.size()))]);
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
