#pragma once

#include "engine/animation/shakes/ShakeSettings.h"

namespace engine {
class CameraShaker;
}

namespace TarnwickFPSRuntime::WeaponModules::RecoilSystem {

/// How each shot kicks the view. Forces and limits are in degrees.
class CameraRecoil {
public:
    /// Which of `sideForce`, `sidePattern` and `sideForceRange` gives the sideways kick.
    enum class SideForceMode { Static, Pattern, Random };
    friend engine::EnumNames NamesOf(SideForceMode) { return "Static Pattern Random"; }

    using Shaker = engine::Ref<engine::CameraShaker>;

    static void Describe(engine::TypeBuilder<CameraRecoil>& type);

    CameraRecoil() = default;
    // One for each side force mode.
    CameraRecoil(float upForce, float sideForce, engine::Vec2 shakeForce, float snappiness, float returnSpeed,
                 Shaker shaker);
    CameraRecoil(float upForce, std::vector<float> sideForcePattern, bool loopSidePattern, engine::Vec2 shakeForce,
                 float snappinessUp, float snappinessBack, Shaker shaker);
    CameraRecoil(float upForce, engine::Vec2 sideForceRange, engine::Vec2 shakeForce, float snappinessUp,
                 float snappinessBack, Shaker shaker);

    /// Adds one shot to the Euler angles `vector`. `index` is the place in the side pattern, -1 before the first shot.
    void MoveNext(int& index, engine::Vec3& vector) const;

    float GetUpForce() const { return upForce; }
    void SetUpForce(float value) { upForce = value; }
    engine::Vec2 GetUpForceLimit() const { return upForceLimit; }
    void SetUpForceLimit(engine::Vec2 value) { upForceLimit = value; }
    SideForceMode GetSideForceMode() const { return sideForceMode; }
    void SetSideForceMode(SideForceMode value) { sideForceMode = value; }
    float GetSideForce() const { return sideForce; }
    void SetSideForce(float value) { sideForce = value; }
    bool LoopSidePattern() const { return loopSidePattern; }
    void LoopSidePattern(bool value) { loopSidePattern = value; }
    const std::vector<float>& GetSidePattern() const { return sidePattern; }
    void SetSidePattern(std::vector<float> value) { sidePattern = std::move(value); }
    float GetSidePatternForce(int index) const { return sidePattern.at(index); }
    void SetSidePatternForce(int index, float value) { sidePattern.at(index) = value; }
    int GetSidePatternLength() const { return static_cast<int>(sidePattern.size()); }
    engine::Vec2 GetSideForceRange() const { return sideForceRange; }
    void SetSideForceRange(engine::Vec2 value) { sideForceRange = value; }
    engine::Vec2 GetSideForceLimit() const { return sideForceLimit; }
    void SetSideForceLimit(engine::Vec2 value) { sideForceLimit = value; }
    engine::Vec2 GetShakeForceRange() const { return shakeForce; }
    void SetShakeForceRange(engine::Vec2 value) { shakeForce = value; }
    float GetSnappinessUp() const { return snappinessUp; }
    void SetSnappinessUp(float value) { snappinessUp = value; }
    float GetSnappinessBack() const { return snappinessBack; }
    void SetSnappinessBack(float value) { snappinessBack = value; }
    bool AdditionShake() const { return additionShake; }
    void AdditionShake(bool value) { additionShake = value; }
    const engine::BounceShakeSettings& GetShakeSettings() const { return shakeSettings; }
    void SetShakeSettings(const engine::BounceShakeSettings& value) { shakeSettings = value; }
    Shaker GetShaker() const { return shaker; }
    void SetShaker(Shaker value) { shaker = value; }

private:
    float NextSideForce(int& index) const;

    float upForce = 2.0f;
    engine::Vec2 upForceLimit{0.0f, 20.0f}; ///< How far the view may be kicked down, and up.
    SideForceMode sideForceMode = SideForceMode::Random;
    float sideForce = 0.0f;
    bool loopSidePattern = false; ///< Otherwise its last entry repeats.
    std::vector<float> sidePattern;
    engine::Vec2 sideForceRange{-2.0f, 2.0f};
    engine::Vec2 sideForceLimit{-10.0f, 10.0f};
    engine::Vec2 shakeForce{-0.5f, 0.5f}; ///< Has no effect: `shakeSettings` sets the strength.
    float snappinessUp = 5.5f;            ///< How fast the view follows the kicks, per second.
    float snappinessBack = 12.5f;         ///< How fast it returns after the last shot.
    bool additionShake = false;           ///< Each shot also starts a bounce shake.
    engine::BounceShakeSettings shakeSettings;

    Shaker shaker;
};

} // namespace TarnwickFPSRuntime::WeaponModules::RecoilSystem
