#pragma once

#include "weapons/reloading/WeaponReloadSystem.h"

namespace engine {
class InputAction;
}

namespace TarnwickFPSRuntime::WeaponModules {

/// Loads one bullet at a time, until the magazine is full, the reserve is empty or the player breaks off.
class WeaponSequentialReloadSystem : public WeaponReloadSystem {
public:
    static void Describe(engine::TypeBuilder<WeaponSequentialReloadSystem>& type);

    /// The wait for a bullet begins.
    engine::Event<> OnBeforeLoopReloadTimerCallback;
    /// A bullet has been loaded.
    engine::Event<> OnLoopReloadCallback;
    /// The closing wait begins.
    engine::Event<> OnBeforeEndReloadTimerCallback;

    /// Ends the running reload after the bullet that is on its way in.
    void BreakReload() { breakLoopReloadValue = true; }

    float GetStartTime() const { return startTime; }
    void SetStartTime(float value) { startTime = value; }
    float GetLoopTime() const { return loopTime; }
    void SetLoopTime(float value) { loopTime = value; }
    float GetEndTime() const { return endTime; }
    void SetEndTime(float value) { endTime = value; }

protected:
    void OnCreate() override;
    void RegisterInputActions() override;
    void RemoveInputActions() override;
    engine::Routine ReloadProcessing() override;

private:
    float startTime = 1.0f;                         ///< Seconds before the first bullet's wait.
    float loopTime = 1.25f;                         ///< Seconds for each bullet.
    float endTime = 1.0f;                           ///< Seconds after the last.
    std::vector<std::string> breakLoopReloadInputs; ///< Actions that break off. Unknown names are passed over.

    std::vector<engine::Ref<engine::InputAction>> inputActions;
    bool breakLoopReloadValue = false;
};

} // namespace TarnwickFPSRuntime::WeaponModules
