#pragma once

#include "core/routines/CoroutineObject.h"
#include "weapons/reloading/AmmoSystem.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {
class PlayerController;
}

namespace TarnwickFPSRuntime::WeaponModules {

class IReloadSystem {
public:
    virtual ~IReloadSystem() = default;
    virtual bool IsReloading() const = 0;
    virtual bool AddClip(int count) = 0;
    virtual bool RemoveClip(int count) = 0;
};

class IClipCount {
public:
    virtual ~IClipCount() = default;
    virtual int GetClipCount() const = 0;
};

/// A magazine with a reserve (the "clip") to refill it from, by the reload input or by itself. A subclass supplies the
/// sequence. Every enable fills the magazine for free. It needs a `PlayerController` among its parents.
class WeaponReloadSystem : public AmmoSystem, public IReloadSystem, public IClipCount {
public:
    static void Describe(engine::TypeBuilder<WeaponReloadSystem>& type);

    engine::Event<> OnStartReloadCallback;
    /// Not raised for a reload that was cut short.
    engine::Event<> OnEndReloadCallback;
    /// After the start, if the magazine still holds bullets.
    engine::Event<> OnReloadClipCallback;
    /// After the start, if the magazine is empty.
    engine::Event<> OnReloadCallback;

    /// Starts the sequence, unless one runs or the object is inactive.
    virtual void MakeReload();
    bool IsReloading() const override { return isReloading; }
    void IsReloading(bool value) { isReloading = value; }
    /// False when smart reloading would refuse a reload.
    bool CheckSmartReloading() const { return !smartReloading || GetAmmoCount() < GetMaxAmmoCount(); }
    bool CanZooming() const { return !isReloading; }

    /// Tops the magazine up from the reserve.
    void DefaultCalculate();
    /// Takes a whole magazine's worth from the reserve, or all that it holds, and fills up with it: the bullets that do
    /// not fit are lost, and those left in the magazine stay.
    void RealisticCalculate();

    // The reserve follows the rules of `AddAmmo`, `RemoveAmmo` and `SetAmmoCount`.
    bool AddClip(int count) override;
    bool RemoveClip(int count) override;
    int GetClipCount() const override { return clipCount; }
    void SetClipCount(int count);
    int GetMaxClipCount() const { return maxClipCount; }
    /// At least 0. The reserve stays as it is, even above it.
    void SetMaxClipCount(int count) { maxClipCount = std::max(count, 0); }

    bool UnlimitedClip() const { return unlimitedClip; }
    void UnlimitedClip(bool value) { unlimitedClip = value; }
    bool SmartReloading() const { return smartReloading; }
    void SmartReloading(bool value) { smartReloading = value; }
    bool AutoReloading() const { return autoReloading; }
    void AutoReloading(bool value) { autoReloading = value; }

protected:
    // An override calls these first.
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    /// One reload, from `OnStartReloadCallback` to `OnEndReloadCallback`.
    virtual engine::Routine ReloadProcessing() = 0;
    virtual void RegisterInputActions();
    virtual void RemoveInputActions();
    /// Raises the events that open a reload; true if the magazine is empty.
    bool AnnounceReload();

private:
    void OnReloadAction();
    bool CheckAutoReloading();
    bool HasEndlessReserve() const;

    int clipCount = 256;
    int maxClipCount = 512;
    bool unlimitedClip = false;
    bool smartReloading = true;      ///< The input does not reload a full magazine.
    bool autoReloading = false;      ///< An empty magazine is reloaded without the input.
    float autoReloadingDelay = 0.5f; ///< Seconds.

    engine::Ref<SystemModules::ControllerSystems::PlayerController> controller;
    bool isReloading = false;
    std::optional<double> autoReloadingDelayTime; ///< When the magazine was first seen empty.
    CoreModules::CoroutineObject<> reloadCoroutine{this};
};

} // namespace TarnwickFPSRuntime::WeaponModules
