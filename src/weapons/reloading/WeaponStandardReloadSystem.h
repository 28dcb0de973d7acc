#pragma once

#include "weapons/reloading/WeaponReloadSystem.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// Refills the magazine after one wait, as far as the reserve allows. During play it switches automatic fire off for
/// that time.
class WeaponStandardReloadSystem : public WeaponReloadSystem {
public:
    /// Chooses between `DefaultCalculate` and `RealisticCalculate`.
    enum class ReloadType { Default, Realistic };
    friend engine::EnumNames NamesOf(ReloadType) { return "Default Realistic"; }

    static void Describe(engine::TypeBuilder<WeaponStandardReloadSystem>& type);

    ReloadType GetReloadType() const { return reloadType; }
    void SetReloadType(ReloadType value) { reloadType = value; }
    float GetBaseReloadTime() const { return reloadClipTime; }
    void SetBaseReloadTime(float value) { reloadClipTime = value; }
    float GetFullReloadTime() const { return reloadTime; }
    void SetFullReloadTime(float value) { reloadTime = value; }

protected:
    engine::Routine ReloadProcessing() override;

private:
    ReloadType reloadType = ReloadType::Default;
    float reloadClipTime = 3.0f; ///< Seconds, with bullets left in the magazine.
    float reloadTime = 4.0f;     ///< Seconds, with an empty one.
};

} // namespace TarnwickFPSRuntime::WeaponModules
