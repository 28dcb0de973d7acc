#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::WeaponModules {

class IAmmoSystem {
public:
    virtual ~IAmmoSystem() = default;
    virtual bool AddAmmo(int count) = 0;
    virtual bool RemoveAmmo(int count) = 0;
};

class IAmmunition {
public:
    virtual ~IAmmunition() = default;
    virtual int GetAmmoCount() const = 0;
};

/// A weapon's magazine, or a count of grenades.
class AmmoSystem : public engine::Component, public IAmmoSystem, public IAmmunition {
public:
    static void Describe(engine::TypeBuilder<AmmoSystem>& type);

    /// All or nothing: false if they do not fit.
    bool AddAmmo(int count) override;
    /// All or nothing: false if there are too few. With unlimited ammunition it succeeds and takes none.
    bool RemoveAmmo(int count) override;

    int GetAmmoCount() const override { return ammoCount; }
    /// At most the capacity. A negative count is ignored.
    virtual void SetAmmoCount(int count);
    int GetMaxAmmoCount() const { return maxAmmoCount; }
    /// At least 0. Bullets beyond it are lost.
    void SetMaxAmmoCount(int count);
    bool UnlimitedAmmo() const { return unlimitedAmmo; }
    void UnlimitedAmmo(bool value) { unlimitedAmmo = value; }

protected:
    /// Adds `change` to `stock`, unless that takes it below 0, or leaves it above `capacity` for an addition or for a
    /// change that raises it. So a stock that lies above its capacity can still be drawn from, but not added to.
    static bool TryChange(int& stock, std::int64_t change, int capacity, bool addition);

private:
    int ammoCount = 0;
    int maxAmmoCount = 0;
    bool unlimitedAmmo = false;
};

} // namespace TarnwickFPSRuntime::WeaponModules
