#pragma once

#include "core/routines/CoroutineObject.h"
#include "weapons/shooting/FireMode.h"
#include "weapons/shooting/ShootSounds.h"

#include <array>

namespace engine {
class ParticleSystem;
class SoundSource;
} // namespace engine
namespace TarnwickFPSRuntime::SystemModules::CameraSystems {
class PlayerCamera;
}
namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {
class PlayerController;
}
namespace TarnwickFPSRuntime::WeaponModules::RecoilSystem {
class RecoilConfig;
}

namespace TarnwickFPSRuntime::WeaponModules {

class WeaponReloadSystem;

/// Turns the player bridge's shoot request into shots at the rate of the active fire mode: it takes a bullet, aims,
/// applies recoil, and plays the sound and the flash. What a shot is, a subclass says in `MakeShoot`.
///
/// Its object needs a `WeaponReloadSystem`, and a `PlayerController` among its parents.
class WeaponShootingSystem : public engine::Component {
public:
    enum class Direction {
        ViewportCenter,  ///< At whatever is under the crosshair.
        TransformForward ///< At whatever lies along the forward axis of `shootDirection`.
    };
    friend engine::EnumNames NamesOf(Direction) { return "ViewportCenter TransformForward"; }

    using ParticleEffects = std::vector<engine::Ref<engine::ParticleSystem>>;

    /// The names of the modes, in the order in which switching tries them.
    static constexpr std::array<std::string_view, 4> FireModes{"Mute", "Single", "Queue", "Free"};

    static void Describe(engine::TypeBuilder<WeaponShootingSystem>& type);

    /// Seconds between shots at that many rounds per minute.
    static float RPMToDelay(float rpm) { return 1.0f / (rpm / 60.0f); }
    static engine::WaitSeconds RPMToInstruction(float rpm) { return {RPMToDelay(rpm)}; }

    engine::Event<> OnShootCallback;
    /// A shot was asked for with an empty magazine.
    engine::Event<> OnEmptyCallback;
    /// The first shot of a sequence is about to fire.
    engine::Event<> OnStartShootCallback;
    /// A cycle has passed without a shot, which ends the sequence. Disabling the weapon does not raise it.
    engine::Event<> OnStopShootCallback;

    /// One shot with its recoil, sound and flash. It takes no bullet and raises none of the events above.
    void ExecuteShoot();
    void ExecuteShoot(engine::Vec3 origin, engine::Vec3 aim);
    /// Only the dry click.
    void ExecuteEmptyShoot() { PlaySound(emptySounds); }

    /// Enters that mode, allowed or not.
    void SwitchFireMode(FireMode mode);
    /// Enters the first allowed mode of `FireModes` that is not the active one.
    void MoveNextFireMode();
    FireMode GetActiveFireMode() const { return activeFireMode; }

    void SetViewportCenterDirection() { direction = Direction::ViewportCenter; }
    /// Does nothing for an empty transform.
    void SetTransformForwardDirection(engine::Ref<engine::Transform> transform);
    /// Starts the side pattern and the spread from their beginnings.
    void ResetRecoilIndex() { indexCameraRecoil = indexBulletRecoil = -1; }

    virtual engine::Vec3 CalculateOrigin() const { return shootPoint->Position(); }
    /// From the muzzle to the point aimed at, at full length; of unit length when nothing is in the way.
    virtual engine::Vec3 CalculateDirection() const;
    /// What the aim ray hits, and how far it reaches.
    virtual engine::LayerMask GetDirectionLayer() const { return engine::LayerMask::Everything(); }
    virtual float GetDirectionRange() const { return engine::Infinity; }
    /// Where auto-fire looks for a target.
    virtual engine::LayerMask GetEnemyLayer() const { return detectionLayer; }

    /// The modes that switching may choose.
    FireMode GetFireMode() const { return fireMode; }
    void SetFireMode(FireMode value) { fireMode = value; }
    engine::Ref<engine::Transform> GetShootPoint() const { return shootPoint; }
    void SetShootPoint(engine::Ref<engine::Transform> value) { shootPoint = value; }
    // A new Single or Queue rate holds from the next time that the mode is entered, a new Free rate at once.
    float GetSingleModeRPM() const { return singleRPM; }
    void SetSingleModeRPM(float value) { singleRPM = value; }
    float GetFreeModeRPM() const { return freeRPM; }
    void SetFreeModeRPM(float value) { freeRPM = value; }
    float GetQueueModeRPM() const { return queueRPM; }
    void SetQueueRPM(float value) { queueRPM = value; }
    int GetQueueCount() const { return queueCount; }
    void SetQueueCount(int value) { queueCount = value; }
    ShootSounds& GetShootSounds() { return fireSounds; }
    void SetShootSounds(ShootSounds value) { fireSounds = std::move(value); }
    ShootSounds& GetEmptySounds() { return emptySounds; }
    void SetEmptySounds(ShootSounds value) { emptySounds = std::move(value); }
    const ParticleEffects& GetParticleEffects() const { return particleEffects; }
    void SetParticleEffects(ParticleEffects value) { particleEffects = std::move(value); }

protected:
    /// An override calls this first.
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// Sends the shot on its way, along the unit vector `aim`.
    virtual void MakeShoot(engine::Vec3 origin, engine::Vec3 aim) = 0;
    virtual void RegisterInputActions();
    virtual void RemoveInputActions();
    /// Chooses the source that plays the shots.
    virtual void CopyAudioSource(engine::Ref<engine::SoundSource>& source);

    /// Has every raise of `event` make the calls that data lists in `calls`.
    template <class... Raised, class... Args>
    void Mirror(engine::Event<Raised...>& event, const engine::BoundEvent<Args...>& calls) {
        event.Add(this, [&calls](const Args&... args) { calls.Invoke(args...); });
    }

private:
    engine::Routine SingleFire();
    engine::Routine QueueFire();
    engine::Routine FreeFire();
    bool WantsToShoot() const;
    bool EnemyDetected() const;
    /// Takes a bullet and fires it; false if there was none.
    bool TryShoot();
    void DryFire();
    void EndCycle();

    void ApplyRecoil(engine::Vec3& aim);
    void PlaySound(ShootSounds& sounds);
    void PlayAllParticleEffects();
    engine::Ray CrosshairRay() const;

    void DelayEnable();
    void OnFireModeChangedAction() { MoveNextFireMode(); }
    void OnShootPerformed() { isShootPerformed = true; }
    void OnShootCanceled() { isShootPerformed = false; }

    /// Between the player camera's hinge and all that hangs from it. Every weapon turns the same one.
    static inline engine::RunLong<engine::Ref<engine::Transform>> RecoilHinge;

    engine::Vec3 ViewportCenter{0.5f, 0.5f, 0.0f}; ///< Where the crosshair is.
    bool autoFire = false;                         ///< The Free mode holds its fire until it has a living target.
    engine::LayerMask detectionLayer;
    float maxRange = 40.0f; ///< How far auto-fire looks, in metres.
    FireMode fireMode = FireMode::Single | FireMode::Free;
    std::string startFireMode = "Free";        ///< Entered at every enable, if it names a mode.
    engine::Ref<engine::Transform> shootPoint; ///< The muzzle. Must be set.
    Direction direction = Direction::ViewportCenter;
    engine::Ref<engine::Transform> shootDirection;
    float singleRPM = 700.0f; ///< Rounds per minute. Each Single and Free shot takes one frame more.
    float freeRPM = 700.0f;
    float queueRPM = 700.0f;
    int queueCount = 3;                                   ///< Shots in a burst.
    engine::Ref<RecoilSystem::RecoilConfig> recoilConfig; ///< Must be set.
    ShootSounds fireSounds;
    ShootSounds emptySounds;
    ParticleEffects particleEffects;
    engine::BoundEvent<> onShootEvent;
    engine::BoundEvent<> onEmptyEvent;
    engine::BoundEvent<> onStartShootEvent;
    engine::BoundEvent<> onStopShootEvent;

    engine::Ref<SystemModules::CameraSystems::PlayerCamera> playerCamera;
    engine::Ref<SystemModules::ControllerSystems::PlayerController> controller;
    engine::Ref<WeaponReloadSystem> reloadSystem;
    engine::Ref<engine::SoundSource> audioSource;
    bool isShooted = false;        ///< A shot has been fired in this cycle of the routine.
    bool isShootPerformed = false; ///< The shoot request.
    bool isShootStarted = false;   ///< Between the start and stop events of a sequence.
    int indexCameraRecoil = -1;
    int indexBulletRecoil = -1;
    float recoilSnappinessUp = 0.0f;
    float recoilSnappinessBack = 0.0f;
    engine::Vec3 targetRecoilRotation; ///< Euler angles.
    engine::Vec3 currentRecoilRotation;
    FireMode activeFireMode = FireMode::Mute;
    CoreModules::CoroutineObject<> coroutineObject{this};
};

} // namespace TarnwickFPSRuntime::WeaponModules
