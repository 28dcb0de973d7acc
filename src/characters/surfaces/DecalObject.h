#pragma once

#include "characters/pooling/PoolObject.h"

namespace engine {
class SoundClip;
class SoundSource;
} // namespace engine

namespace TarnwickFPSRuntime::SystemModules {

/// A pooled mark that varies its size and makes an impact sound each time it appears. Its face is its forward side.
class DecalObject : public PoolObject {
public:
    enum class RotationAxis { X, Y, Z };
    friend engine::EnumNames NamesOf(RotationAxis) { return "X Y Z"; }
    using Sounds = std::vector<engine::Ref<engine::SoundClip>>;

    static void Describe(engine::TypeBuilder<DecalObject>& type);

    /// Goes back to the original rotation and scale.
    void ResetTransform();
    /// The original scale with one random amount added to every axis.
    engine::Vec3 GetRandomScale() const;
    /// The original Euler angles, with a random one for the rotation axis.
    engine::Vec3 GetRandomRotation() const;
    void PlayRandomSound();

    engine::Vec3 GetOriginalScale() const { return originalScale; }
    void SetOriginalScale(engine::Vec3 value) { originalScale = value; }
    engine::Vec3 GetOriginalRotation() const { return originalRotation; }
    void SetOriginalRotation(engine::Vec3 degrees) { originalRotation = degrees; }
    bool RandomizeScale() const { return randomizeScale; }
    void RandomizeScale(bool value) { randomizeScale = value; }
    float GetMinRandomScale() const { return minRandomScale; }
    void SetMinRandomScale(float value) { minRandomScale = value; }
    float GetMaxRandomScale() const { return maxRandomScale; }
    void SetMaxRandomScale(float value) { maxRandomScale = value; }
    bool RandomizeRotation() const { return randomizeRotation; }
    void RandomizeRotation(bool value) { randomizeRotation = value; }
    RotationAxis GetRotationAxis() const { return rotationAxis; }
    void SetRotationAxis(RotationAxis value) { rotationAxis = value; }
    float GetMinRandomRotation() const { return minRandomRotation; }
    void SetMinRandomRotation(float degrees) { minRandomRotation = degrees; }
    float GetMaxRandomRotation() const { return maxRandomRotation; }
    void SetMaxRandomRotation(float degrees) { maxRandomRotation = degrees; }
    const Sounds& GetSounds() const { return sounds; }
    void SetSounds(Sounds value) { sounds = std::move(value); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterPush() override;

    virtual void ApplyRandomScale() { GetTransform().SetLocalScale(GetRandomScale()); }
    virtual void ApplyRandomRotation() { GetTransform().SetEulerAngles(GetRandomRotation()); }

private:
    engine::Vec3 originalScale{1.0f};
    engine::Vec3 originalRotation; ///< Euler angles in the world.
    bool randomizeScale = true;
    float minRandomScale = 0.5f;
    float maxRandomScale = 1.0f;
    bool randomizeRotation = true; ///< Shows only on a decal that is not placed afterwards, as `Decal::Spawn` does.
    RotationAxis rotationAxis = RotationAxis::Y;
    float minRandomRotation = -180.0f;
    float maxRandomRotation = 180.0f;
    Sounds sounds; ///< With any, the object needs a `SoundSource`.

    engine::Ref<engine::SoundSource> audioSource;
};

} // namespace TarnwickFPSRuntime::SystemModules
