#pragma once

#include "characters/controllers/ControllerState.h"
#include "weapons/recoil/BulletRecoil.h"
#include "weapons/recoil/CameraRecoil.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {
class PlayerController;
}

namespace TarnwickFPSRuntime::WeaponModules::RecoilSystem {

/// A weapon's recoil: a default pair of camera and bullet recoil, and others for states such as crouching or zooming.
class RecoilConfig final : public engine::Asset {
public:
    using ControllerState = SystemModules::ControllerSystems::ControllerState;

    /// The pair for some states of the player.
    class RecoilOverride {
    public:
        static void Describe(engine::TypeBuilder<RecoilOverride>& type);

        bool Matches(ControllerState current) const {
            return completeMatch ? current == state : HasAny(current, state);
        }

        ControllerState GetState() const { return state; }
        void SetState(ControllerState value) { state = value; }
        bool CompleteMatch() const { return completeMatch; }
        void CompleteMatch(bool value) { completeMatch = value; }
        CameraRecoil& GetCameraRecoil() { return cameraRecoil; }
        void SetCameraRecoil(CameraRecoil value) { cameraRecoil = std::move(value); }
        BulletRecoil& GetBulletRecoil() { return bulletRecoil; }
        void SetBulletRecoil(BulletRecoil value) { bulletRecoil = std::move(value); }

    private:
        ControllerState state = ControllerState::Disabled;
        bool completeMatch = false; ///< The player's state must equal `state`. Otherwise one shared flag will do.
        CameraRecoil cameraRecoil;
        BulletRecoil bulletRecoil;
    };

    /// A pair inside this asset, good until the overrides change. It tests true if it is an override's.
    struct Choice {
        CameraRecoil& cameraRecoil;
        BulletRecoil& bulletRecoil;
        bool overridden;

        explicit operator bool() const { return overridden; }
    };

    static void Describe(engine::TypeBuilder<RecoilConfig>& type);

    /// The pair of the first override that matches, or else the default pair.
    Choice TryFindOverride(ControllerState state);
    /// The same for the controller's state. It also hands the camera recoil that player's shaker.
    Choice TryFindOverride(const SystemModules::ControllerSystems::PlayerController& controller);

    CameraRecoil& GetDefaultCameraRecoil() { return defaultCameraRecoil; }
    void SetDefaultCameraRecoil(CameraRecoil value) { defaultCameraRecoil = std::move(value); }
    BulletRecoil& GetDefaultBulletRecoil() { return defaultBulletRecoil; }
    void SetDefaultBulletRecoil(BulletRecoil value) { defaultBulletRecoil = std::move(value); }
    std::vector<RecoilOverride>& GetRecoilOverrides() { return recoilOverrides; }
    void SetRecoilOverrides(std::vector<RecoilOverride> value) { recoilOverrides = std::move(value); }
    RecoilOverride& GetRecoilOverride(int index) { return recoilOverrides.at(index); }
    void SetRecoilOverride(int index, RecoilOverride value) { recoilOverrides.at(index) = std::move(value); }
    int GetRecoilOverrideCount() const { return static_cast<int>(recoilOverrides.size()); }

private:
    CameraRecoil defaultCameraRecoil;
    BulletRecoil defaultBulletRecoil;
    std::vector<RecoilOverride> recoilOverrides;
};

} // namespace TarnwickFPSRuntime::WeaponModules::RecoilSystem
