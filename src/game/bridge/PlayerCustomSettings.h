#pragma once

#include "game_events/PlayerBridge.h"

#include <map>

namespace TarnwickFPSRuntime::WeaponModules {
class WeaponInventorySystem;
}
namespace TarnwickFPSRuntime::SystemModules {
class ObjectHealth;
}

namespace Gravelhorn::Scripts {

/// The one component through which the game steers the framework's player. It turns the messages of `PlayerEvents` into
/// the flags and events of `PlayerBridge`, and chooses the weapon for the game's gun index.
class PlayerCustomSettings final : public PlayerBridge {
public:
    /// Ties a gun index to the input key of its inventory slot.
    struct KeyIdStr {
        static void Describe(engine::TypeBuilder<KeyIdStr>& type);

        int id = 0;
        std::string key;
    };

    static void Describe(engine::TypeBuilder<PlayerCustomSettings>& type);

    void StartAutoMove() { SetAutoMove(true); }
    void StopAutoMove() { SetAutoMove(false); }
    void FreezeCameraRotation() { SetCameraFrozen(true); }
    void UnFreezeCameraRotation() { SetCameraFrozen(false); }
    void StartFiring() { StartFire(); }
    void StopFiring() { StopFire(); }
    void EnableTorch();
    void DisableTorch();

    bool IsDead() const;
    /// Restores the health and the level's first weapon.
    void Revive();

    /// Equips the weapon of the game's gun index.
    void LoadWeapon();
    /// Moves on to the next gun for the rest of the level, unless this is the last of `maxItems`.
    void LoadNextWeapon();
    /// An index that the table lacks is an error, and gives the key of the nearest lower one; with none, it is empty.
    std::string GetWeaponKey();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void SetAutoMove(bool value);
    void SetCameraFrozen(bool value);
    void UpdateAutoMove() const { CanAutoMove = autoMove; }
    void UpdateCameraRotation() const { FreezeCameraRot = freezeCameraRotation; }

    bool autoMove = false;
    bool freezeCameraRotation = true;
    int maxItems = 5;    ///< The guns in the upgrade chain.
    int currentItem = 1; ///< Without effect.
    std::vector<KeyIdStr> weaponKeyIds;
    engine::Ref<TarnwickFPSRuntime::SystemModules::ObjectHealth> target;
    engine::Ref<engine::SceneObject> torch;

    std::map<int, std::string> keyIdDic; ///< `weaponKeyIds` by id, made anew whenever an id is missing.
    engine::Ref<TarnwickFPSRuntime::WeaponModules::WeaponInventorySystem> weaponInventorySystem;
};

} // namespace Gravelhorn::Scripts
