#pragma once

#include "characters/health/ObjectHealth.h"
#include "core/routines/CoroutineObject.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Some time after its target has died, brings it here, facing the same way, with full health.
class ObjectRespawner final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ObjectRespawner>& type);

    /// Ends at once if the target is alive.
    engine::Routine Respawn();
    /// Starts a respawn, unless one is pending.
    void OnDeadCallback(engine::Ref<engine::Transform> /*other*/) { coroutineObject.Start(&ObjectRespawner::Respawn); }
    /// Drops a pending respawn.
    void OnReviveCallback() { coroutineObject.Stop(); }

    engine::Ref<ObjectHealth> GetTarget() const { return target; }
    void SetTarget(engine::Ref<ObjectHealth> value);
    bool InCircle() const { return inCircle; }
    void InCircle(bool value) { inCircle = value; }
    float GetRadius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    float GetTimer() const { return timer; }
    void SetTimer(float seconds) { timer = seconds; }
    bool RandomizeTimer() const { return randomizeTimer; }
    void RandomizeTimer(bool value) { randomizeTimer = value; }
    float GetMaxTimer() const { return maxTimer; }
    void SetMaxTimer(float seconds) { maxTimer = seconds; }

private:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override;
    void Subscribe();
    void Unsubscribe();
    engine::Vec3 PickPlace() const;

    engine::Ref<ObjectHealth> target;
    bool inCircle = false;       ///< Picks a place at random on a level disc.
    float radius = 2.5f;         ///< Of that disc, in metres.
    float timer = 2.5f;          ///< Seconds.
    bool randomizeTimer = false; ///< Waits anything from `timer` to `maxTimer`.
    float maxTimer = 5.0f;

    CoreModules::CoroutineObject<> coroutineObject{this};
};

} // namespace TarnwickFPSRuntime::SystemModules
