#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::WeaponModules::RecoilSystem {

/// How far each shot strays from the point aimed at, in metres at that point.
class BulletRecoil {
public:
    enum class Mode {
        Pass,      ///< `variances` in order; the last one repeats.
        Random,    ///< Any of `variances`.
        Procedural ///< None for the first shot, then `ratio` more with each, within `range`.
    };
    friend engine::EnumNames NamesOf(Mode) { return "Pass Random Procedural"; }

    static void Describe(engine::TypeBuilder<BulletRecoil>& type);

    BulletRecoil() = default;
    BulletRecoil(Mode mode, std::vector<engine::Vec2> variances) : mode(mode), variances(std::move(variances)) {}

    /// Adds one shot's scatter to the aim `vector`. `index` is the place in the sequence, -1 before the first shot.
    void MoveNext(int& index, engine::Vec3& vector) const;

    Mode GetMode() const { return mode; }
    void SetMode(Mode value) { mode = value; }
    const std::vector<engine::Vec2>& GetVariances() const { return variances; }
    void SetVariances(std::vector<engine::Vec2> value) { variances = std::move(value); }
    float GetRatio() const { return ratio; }
    void SetRatio(float value) { ratio = value; }
    engine::Vec2 GetRange() const { return range; }
    void SetRange(engine::Vec2 value) { range = value; }

private:
    engine::Vec2 NextBounds(int& index) const;

    Mode mode = Mode::Procedural;
    /// The bound for x, and that for y and z. Without any, no mode scatters, not even `Procedural`.
    std::vector<engine::Vec2> variances;
    float ratio = 0.15f;
    engine::Vec2 range{-0.8f, 0.8f};
};

} // namespace TarnwickFPSRuntime::WeaponModules::RecoilSystem
