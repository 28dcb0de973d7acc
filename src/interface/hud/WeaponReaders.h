/*
 * Shows a weapon's fire mode, picture, name and type on widgets. The mode comes from a shooting
 * system; the other three go through ItemReader, which asks an identifier for its item on every
 * call. Nothing is cached, so a changed item shows without a notification, but the sources must be
 * set before the first update.
 */
#pragma once

#include "interface/hud/Readers.h"
#include "weapons/items/EquippableObjectIdentifier.h"
#include "weapons/shooting/WeaponShootingSystem.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::HUD {

/// Names a weapon's active fire mode. A combination of modes leaves the text as it is.
class FireModeReceiver final : public TextReader {
public:
    static void Describe(engine::TypeBuilder<FireModeReceiver>& type);

    engine::Ref<WeaponModules::WeaponShootingSystem> GetShootingSystem() const { return shootingSystem; }
    void SetShootingSystem(engine::Ref<WeaponModules::WeaponShootingSystem> value) { shootingSystem = value; }

private:
    void OnLateUpdate() override;

    // These four are defaults, and Describe lists them as fields under the same names.
    std::string mute = "Mute";
    std::string single = "Single";
    std::string queue = "Queue";
    std::string free = "Free";
    engine::Ref<WeaponModules::WeaponShootingSystem> shootingSystem;
};

/// Reads the item of a first-person object.
template <class Reader>
class ItemReader : public Reader {
public:
    static void Describe(engine::TypeBuilder<ItemReader>& type) {
        type.template Base<Reader>().Field("weaponIdentifier", &ItemReader::weaponIdentifier);
    }

    engine::Ref<WeaponModules::EquippableObjectIdentifier> GetEquippableObjectIdentifier() const {
        return weaponIdentifier;
    }

protected:
    // Both the identifier and its item must exist at each call. Use the reference at once rather
    // than keeping it, since the identifier may hold another item later.
    const WeaponModules::EquippableItem& Item() const { return *weaponIdentifier->GetItem(); }

private:
    // Private, so that derived readers reach the item through Item() alone.
    engine::Ref<WeaponModules::EquippableObjectIdentifier> weaponIdentifier;
};

class WeaponImageReceiver final : public ItemReader<ImageReader> {
    void OnLateUpdate() override { imageComponent->SetPicture(Item().GetItemImage()); }
};

class WeaponNameReceiver final : public ItemReader<TextReader> {
    // This runs in the update and its siblings in the late update, so an item swapped between the
    // two shows its name a frame later than its picture.
    void OnUpdate() override { textComponent->SetText(Item().GetItemName()); }
};

class WeaponTypeReceiver final : public ItemReader<TextReader> {
    void OnLateUpdate() override { textComponent->SetText(Item().GetItemType()); }
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::HUD
