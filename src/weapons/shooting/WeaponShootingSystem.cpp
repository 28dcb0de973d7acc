/*
 * Runs a weapon's firing as one coroutine per fire mode, which polls a request flag set by the
 * player bridge's start and stop events. Each granted shot takes a round, finds the aim through
 * the crosshair or along a transform, bends it by recoil and passes it to the subclass. A pair of
 * flags turns single shots into sequences with a start and a stop event. Recoil on the camera is
 * only a target at the shot; the per-frame update eases the shared hinge towards it. Enabling
 * subscribes and starts a routine, and disabling must undo both.
 */
#include "weapons/shooting/WeaponShootingSystem.h"

#include "characters/cameras/PlayerCamera.h"
#include "characters/controllers/PlayerController.h"
#include "core/contracts/ILivingTarget.h"
#include "core/input/InputReceiver.h"
#include "engine/audio/SoundSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "game_events/GameState.h"
#include "game_events/PlayerBridge.h"
#include "game_events/PlayerEvents.h"
#include "weapons/motion/Hinges.h"
#include "weapons/recoil/RecoilConfig.h"
#include "weapons/reloading/WeaponReloadSystem.h"

using namespace engine;
using namespace Gravelhorn::Scripts;
using namespace TarnwickFPSRuntime::CoreModules;
using TarnwickFPSRuntime::SystemModules::ControllerSystems::PlayerController;

namespace TarnwickFPSRuntime::WeaponModules {

namespace {

/// Metres by which the crosshair may miss a target and still set off auto-fire.
constexpr float DetectionRadius = 0.1f;
/// Seconds after which a weapon asks whether to fire: by then the one that it replaces has switched auto-fire off.
constexpr float AutoFireDelay = 0.02f;

} // namespace

void WeaponShootingSystem::Describe(TypeBuilder<WeaponShootingSystem>& type) {
    using Self = WeaponShootingSystem;
    // `ExecuteShoot` is overloaded, so the cast picks the form without arguments. `DelayEnable` is
    // listed because `OnEnable` schedules it by that name; the two strings must stay equal.
    type.Field("ViewportCenter", &Self::ViewportCenter)
        .Field("autoFire", &Self::autoFire)
        .Field("detectionLayer", &Self::detectionLayer)
        .Field("maxRange", &Self::maxRange)
        .Field("fireMode", &Self::fireMode)
        .Field("startFireMode", &Self::startFireMode)
        .Field("shootPoint", &Self::shootPoint)
        .Field("direction", &Self::direction)
        .Field("shootDirection", &Self::shootDirection)
        .Field("singleRPM", &Self::singleRPM)
        .Field("freeRPM", &Self::freeRPM)
        .Field("queueRPM", &Self::queueRPM)
        .Field("queueCount", &Self::queueCount)
        .Field("recoilConfig", &Self::recoilConfig)
        .Field("fireSounds", &Self::fireSounds)
        .Field("emptySounds", &Self::emptySounds)
        .Field("particleEffects", &Self::particleEffects)
        .Field("onShootEvent", &Self::onShootEvent)
        .Field("onEmptyEvent", &Self::onEmptyEvent)
        .Field("onStartShootEvent", &Self::onStartShootEvent)
        .Field("onStopShootEvent", &Self::onStopShootEvent)
        .Method("ExecuteShoot", static_cast<void (Self::*)()>(&Self::ExecuteShoot))
        .Method("ExecuteEmptyShoot", &Self::ExecuteEmptyShoot)
        .Method("SwitchFireMode", &Self::SwitchFireMode)
        .Method("MoveNextFireMode", &Self::MoveNextFireMode)
        .Method("SetViewportCenterDirection", &Self::SetViewportCenterDirection)
        .Method("SetTransformForwardDirection", &Self::SetTransformForwardDirection)
        .Method("DelayEnable", &Self::DelayEnable)
        .Event("OnShootCallback", &Self::OnShootCallback)
        .Event("OnEmptyCallback", &Self::OnEmptyCallback)
        .Event("OnStartShootCallback", &Self::OnStartShootCallback)
        .Event("OnStopShootCallback", &Self::OnStopShootCallback);
}

void WeaponShootingSystem::OnCreate() {
    reloadSystem = GetComponent<WeaponReloadSystem>();
    controller = GetComponentInParent<PlayerController>();
    playerCamera = controller->GetPlayerCamera();
    CopyAudioSource(audioSource);
    // The hinge is shared, so the first weapon creates it and later ones reuse it. A second hinge
    // would stack another rotation on the camera.
    if (!*RecoilHinge) {
        RecoilHinge = InstantiateHinge("Recoil Hinge", *playerCamera->GetHinge());
    }
    // These subscriptions are not removed on disable, so they belong here and not in `OnEnable`,
    // where each enable would add another and repeat the calls.
    Mirror(OnShootCallback, onShootEvent);
    Mirror(OnEmptyCallback, onEmptyEvent);
    Mirror(OnStartShootCallback, onStartShootEvent);
    Mirror(OnStopShootCallback, onStopShootEvent);
}

void WeaponShootingSystem::OnEnable() {
    // A request left from before must not fire the weapon as soon as it is drawn.
    isShootPerformed = false;
    ResetRecoilIndex();
    RegisterInputActions();
    // A name that is no mode starts no routine, and the weapon stays silent until something calls
    // `SwitchFireMode`.
    if (const std::optional<FireMode> mode = ParseEnum<FireMode>(startFireMode)) {
        SwitchFireMode(*mode);
    }
    OnShootCallback.Add(&*controller, &PlayerController::BreakSprint);
    OnEmptyCallback.Add(&*controller, &PlayerController::BreakSprint);
    OnStopShootCallback.Add(this, &WeaponShootingSystem::ResetRecoilIndex);
    CallLater("DelayEnable", AutoFireDelay);
}

void WeaponShootingSystem::DelayEnable() {
    if (GameState::GameplayStarted()) {
        PlayerEvents::ActivateAutoFire();
    } else if (GameState::IsPublished()) {
        PlayerEvents::DeactivateAutoFire();
    }
}

void WeaponShootingSystem::OnUpdate() {
    // Outside a sequence the target is zero, so the camera swings back to rest at the return
    // speed.
    if (!isShootStarted) {
        targetRecoilRotation = {};
    }
    const float speed = isShootStarted ? recoilSnappinessUp : recoilSnappinessBack;
    // The step is a share of the remaining way: a speed of 12 at 60 frames per second covers 12 /
    // 60 = 0.2 of it each frame, fast at first and then slower.
    currentRecoilRotation = Slerp(currentRecoilRotation, targetRecoilRotation, speed * Time::Delta());
    (*RecoilHinge)->SetLocalEulerAngles(currentRecoilRotation);
}

void WeaponShootingSystem::OnDisable() {
    PlayerEvents::DeactivateAutoFire();
    isShootPerformed = false;
    // Stopping here can cut a burst short. The next enable starts a fresh routine through
    // `SwitchFireMode`.
    coroutineObject.Stop();
    OnShootCallback.Remove(controller.Get(), &PlayerController::BreakSprint);
    OnEmptyCallback.Remove(controller.Get(), &PlayerController::BreakSprint);
    OnStopShootCallback.Remove(this, &WeaponShootingSystem::ResetRecoilIndex);
    RemoveInputActions();
}

void WeaponShootingSystem::RegisterInputActions() {
    if (const InputReceiver::Action action = InputReceiver::SwitchFireModeAction()) {
        action->OnPerformed.Add(this, &WeaponShootingSystem::OnFireModeChangedAction);
    }
    PlayerBridge::OnStartFire.Add(this, &WeaponShootingSystem::OnShootPerformed);
    PlayerBridge::OnStopFire.Add(this, &WeaponShootingSystem::OnShootCanceled);
}

void WeaponShootingSystem::RemoveInputActions() {
    if (const InputReceiver::Action action = InputReceiver::SwitchFireModeAction()) {
        action->OnPerformed.Remove(this, &WeaponShootingSystem::OnFireModeChangedAction);
    }
    // The bridge's events do not belong to the weapon, so a handler left behind would go on
    // setting the request of a weapon that is put away. An override has to keep this the mirror of
    // `RegisterInputActions`.
    PlayerBridge::OnStartFire.Remove(this, &WeaponShootingSystem::OnShootPerformed);
    PlayerBridge::OnStopFire.Remove(this, &WeaponShootingSystem::OnShootCanceled);
}

void WeaponShootingSystem::CopyAudioSource(Ref<SoundSource>& source) {
    source = GetComponent<SoundSource>();
}

void WeaponShootingSystem::SwitchFireMode(FireMode mode) {
    activeFireMode = mode;
    // The old routine goes first, so that two never share the flags and fire at once. Mute starts
    // none, which is what keeps the weapon from firing.
    coroutineObject.Stop();
    if (mode == FireMode::Single) {
        coroutineObject.Start(&WeaponShootingSystem::SingleFire);
    } else if (mode == FireMode::Queue) {
        coroutineObject.Start(&WeaponShootingSystem::QueueFire);
    } else if (mode == FireMode::Free) {
        coroutineObject.Start(&WeaponShootingSystem::FreeFire);
    }
}

void WeaponShootingSystem::MoveNextFireMode() {
    for (const std::string_view name : FireModes) {
        // `value` throws for a name that is not in the enum, so `FireModes` must follow
        // `FireMode`. With the default Single and Free allowed, Free leads to Single and Single
        // back to Free; with no other mode allowed nothing changes.
        const FireMode mode = ParseEnum<FireMode>(name).value();
        if (mode != activeFireMode && HasAny(fireMode, mode)) {
            SwitchFireMode(mode);
            return;
        }
    }
}

Routine WeaponShootingSystem::SingleFire() {
    const WaitSeconds delay = RPMToInstruction(singleRPM);
    while (true) {
        if (WantsToShoot()) {
            if (!TryShoot()) {
                DryFire();
            }
            // One request buys one shot or one dry click. It is cleared before the wait, so a
            // press made during the wait and still held at its end fires next.
            isShootPerformed = false;
            co_yield delay;
        }
        EndCycle();
        co_yield NextFrame{};
    }
}

Routine WeaponShootingSystem::QueueFire() {
    const WaitSeconds delay = RPMToInstruction(queueRPM);
    while (true) {
        // Once begun, a burst is ended only by an empty magazine.
        for (int left = WantsToShoot() ? queueCount : 0; left > 0; --left) {
            // Neither the request nor reloading is looked at again within a burst. With two rounds
            // left and a count of three, two shots go out and the third pass clicks.
            if (!TryShoot()) {
                DryFire();
                // Ends the loop, but only after the delay below has passed.
                left = 0;
            }
            isShootPerformed = false;
            co_yield delay;
        }
        EndCycle();
        co_yield NextFrame{};
    }
}

Routine WeaponShootingSystem::FreeFire() {
    while (true) {
        // The request is kept between shots, so holding the trigger goes on firing. Without a
        // living target auto-fire merely skips the cycle and looks again next frame.
        if (WantsToShoot() && (!autoFire || EnemyDetected())) {
            if (TryShoot()) {
                co_yield RPMToInstruction(freeRPM);
            } else if (reloadSystem->GetAmmoCount() == 0) {
                // Dropping the request makes a held trigger click once, not on every frame.
                isShootPerformed = false;
                DryFire();
                co_yield NextFrame{};
            }
        }
        EndCycle();
        co_yield NextFrame{};
    }
}

bool WeaponShootingSystem::WantsToShoot() const {
    // Reloading only masks the request, so a trigger still held when it ends fires without a new
    // press.
    return isShootPerformed && !reloadSystem->IsReloading();
}

bool WeaponShootingSystem::EnemyDetected() const {
    const Hit hit = Physics::CastSphere(CrosshairRay(), DetectionRadius, maxRange, GetEnemyLayer());
    const Ref<ILivingTarget> target = hit ? hit.transform->GetComponent<ILivingTarget>() : nullptr;
    return target && target->IsAlive();
}

bool WeaponShootingSystem::TryShoot() {
    if (!reloadSystem->RemoveAmmo(1)) {
        return false;
    }
    if (!isShootStarted) {
        OnStartShootCallback.Raise();
        // Set before the shot, because `OnUpdate` wipes the recoil target whenever no sequence is
        // running.
        isShootStarted = true;
    }
    ExecuteShoot();
    isShooted = true;
    OnShootCallback.Raise();
    return true;
}

void WeaponShootingSystem::DryFire() {
    ExecuteEmptyShoot();
    OnEmptyCallback.Raise();
}

void WeaponShootingSystem::EndCycle() {
    // After a shot the first call only clears `isShooted`; the stop event comes from the next
    // cycle if that one fires nothing. Steady fire therefore stays one sequence across its delays.
    if (!isShooted && isShootStarted) {
        OnStopShootCallback.Raise();
        isShootStarted = false;
    }
    isShooted = false;
}

void WeaponShootingSystem::ExecuteShoot() {
    ExecuteShoot(shootPoint->Position(), CalculateDirection());
}

void WeaponShootingSystem::ExecuteShoot(Vec3 origin, Vec3 aim) {
    // Recoil needs the aim at full length, so normalizing has to wait until after it. A sideways
    // spread of 0.5 turns a 10 metre aim by about 2.9 degrees and a 50 metre aim by about 0.6.
    ApplyRecoil(aim);
    MakeShoot(origin, Normalized(aim));
    PlaySound(fireSounds);
    PlayAllParticleEffects();
}

void WeaponShootingSystem::SetTransformForwardDirection(Ref<Transform> transform) {
    // Mode and transform change together, since `CalculateDirection` dereferences `shootDirection`
    // in this mode.
    if (transform) {
        shootDirection = transform;
        direction = Direction::TransformForward;
    }
}

Vec3 WeaponShootingSystem::CalculateDirection() const {
    const bool throughCrosshair = direction == Direction::ViewportCenter;
    const Ray sight = throughCrosshair ? CrosshairRay() : Ray{shootDirection->Position(), shootDirection->Forward()};
    if (const Hit hit = Physics::CastRay(sight, GetDirectionRange(), GetDirectionLayer(), Triggers::Ignore)) {
        // Corrects for the gap between eye and muzzle: a point at (0, 0, 10) seen from a muzzle at
        // (0.2, -0.1, 0.5) gives (-0.2, 0.1, 9.5).
        return hit.point - shootPoint->Position();
    }
    return throughCrosshair ? sight.direction : shootPoint->Forward();
}

Ray WeaponShootingSystem::CrosshairRay() const {
    return playerCamera->GetCamera()->ViewportRay(Vec2(ViewportCenter));
}

// The spread goes onto the aim at its full length, so it is a distance at the target and bends a far shot less.
void WeaponShootingSystem::ApplyRecoil(Vec3& aim) {
    // Looked up at every shot, so an override that starts or ends takes effect with the next one.
    // The speeds are stored for `OnUpdate`, which does the actual turning; the kick thus cannot
    // move the aim of this shot, already computed.
    const RecoilSystem::RecoilConfig::Choice recoil = recoilConfig->TryFindOverride(*controller);
    recoilSnappinessUp = recoil.cameraRecoil.GetSnappinessUp();
    recoilSnappinessBack = recoil.cameraRecoil.GetSnappinessBack();
    recoil.cameraRecoil.MoveNext(indexCameraRecoil, targetRecoilRotation);
    recoil.bulletRecoil.MoveNext(indexBulletRecoil, aim);
}

void WeaponShootingSystem::PlaySound(ShootSounds& sounds) {
    // A weapon without a sound source fires silently.
    if (audioSource) {
        audioSource->PlayOneShot(sounds.FetchClip());
    }
}

void WeaponShootingSystem::PlayAllParticleEffects() {
    for (const Ref<ParticleSystem>& effect : particleEffects) {
        if (effect) {
            effect->Play();
        }
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules
