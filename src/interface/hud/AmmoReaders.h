/*
 * Shows a weapon's ammunition in every late update, as a number or as a slider's share. Two
 * templates hold the sources, the magazine and the reserve, on top of the widget base they are
 * given, and the final classes choose that base and what to read. The base fetches the widget on
 * creation; the source must be assigned before the first late update, which uses it without a
 * check.
 */
#pragma once

#include "interface/hud/Readers.h"
#include "weapons/reloading/WeaponReloadSystem.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::HUD {

/// Reads a weapon's magazine.
template <class Reader>
class MagazineReader : public Reader {
public:
    static void Describe(engine::TypeBuilder<MagazineReader>& type) {
        // The `template` keyword is needed because the builder's type depends on Reader.
        type.template Base<Reader>().Field("ammoSystem", &MagazineReader::ammoSystem);
    }

    engine::Ref<WeaponModules::AmmoSystem> GetAmmoSystem() const { return ammoSystem; }
    void SetAmmoSystem(engine::Ref<WeaponModules::AmmoSystem> value) { ammoSystem = value; }

protected:
    engine::Ref<WeaponModules::AmmoSystem> ammoSystem;
};

class BulletCountReceiver final : public MagazineReader<TextReader> {
    // Written every frame without comparing, so a newly assigned ammo system shows at the next
    // late update.
    void OnLateUpdate() override { textComponent->SetNumber(ammoSystem->GetAmmoCount()); }
};

class MaxBulletCountReceiver final : public MagazineReader<TextReader> {
    void OnLateUpdate() override { textComponent->SetNumber(ammoSystem->GetMaxAmmoCount()); }
};

class AmmoSliderDrawer final : public MagazineReader<GaugeReader> {
    // ShowShare deduces one Number from both arguments, so the two counts must have the same type.
    // It converts them to float before dividing: 15 of 30 gives 0.5, not 0.
    void OnLateUpdate() override { ShowShare(ammoSystem->GetAmmoCount(), ammoSystem->GetMaxAmmoCount()); }
};

/// Reads a weapon's reserve.
template <class Reader>
class ReserveReader : public Reader {
public:
    static void Describe(engine::TypeBuilder<ReserveReader>& type) {
        type.template Base<Reader>().Field("reloadSystem", &ReserveReader::reloadSystem);
    }

    engine::Ref<WeaponModules::WeaponReloadSystem> GetReloadSystem() const { return reloadSystem; }
    void SetReloadSystem(engine::Ref<WeaponModules::WeaponReloadSystem> value) { reloadSystem = value; }

protected:
    engine::Ref<WeaponModules::WeaponReloadSystem> reloadSystem;
};

class ClipCountReceiver final : public ReserveReader<TextReader> {
    void OnLateUpdate() override { textComponent->SetNumber(reloadSystem->GetClipCount()); }
};

class MaxClipCountReceiver final : public ReserveReader<TextReader> {
    void OnLateUpdate() override { textComponent->SetNumber(reloadSystem->GetMaxClipCount()); }
};

class ClipSliderDrawer final : public ReserveReader<GaugeReader> {
public:
    // This pair works on the same field as the base's GetReloadSystem and SetReloadSystem, so a
    // change through one is seen through the other.
    engine::Ref<WeaponModules::WeaponReloadSystem> GetWeaponReloadSystem() const { return reloadSystem; }
    void SetWeaponReloadSystem(engine::Ref<WeaponModules::WeaponReloadSystem> value) { reloadSystem = value; }

private:
    void OnLateUpdate() override { ShowShare(reloadSystem->GetClipCount(), reloadSystem->GetMaxClipCount()); }
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::HUD
