/*
 * Revives a dead target at this object's place. While enabled it listens to the target's health:
 * the death event starts the `Respawn` routine and the revival event stops it. The routine waits,
 * moves the target here and then heals it to its maximum. `SetTarget` moves the listening over to
 * another health.
 */
#include "characters/health/ObjectRespawner.h"

#include "core/utilities/Math.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void ObjectRespawner::Describe(TypeBuilder<ObjectRespawner>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/Spawn/Object Respawner"))
        .Field("target", &ObjectRespawner::target)
        .Field("inCircle", &ObjectRespawner::inCircle)
        .Field("radius", &ObjectRespawner::radius)
        .Field("timer", &ObjectRespawner::timer)
        .Field("randomizeTimer", &ObjectRespawner::randomizeTimer)
        .Field("maxTimer", &ObjectRespawner::maxTimer);
}

void ObjectRespawner::OnDisable() {
    Unsubscribe();
    // Disabling only the component does not stop a pending respawn here; deactivating the object
    // does.
    if (!GetObject().IsActiveInHierarchy()) {
        coroutineObject.Stop();
    }
}

void ObjectRespawner::SetTarget(Ref<ObjectHealth> value) {
    if (value == target) {
        return;
    }
    // Must come before the assignment, since it removes the listeners from whatever `target`
    // holds.
    Unsubscribe();
    target = value;
    // While disabled, the subscription is left to `OnEnable`.
    if (IsActiveAndEnabled()) {
        Subscribe();
    }
}

void ObjectRespawner::Subscribe() {
    if (target) {
        target->OnDeadCallback.Add(this, &ObjectRespawner::OnDeadCallback);
        target->OnReviveCallback.Add(this, &ObjectRespawner::OnReviveCallback);
    }
}

void ObjectRespawner::Unsubscribe() {
    if (target) {
        target->OnDeadCallback.Remove(this, &ObjectRespawner::OnDeadCallback);
        target->OnReviveCallback.Remove(this, &ObjectRespawner::OnReviveCallback);
    }
}

Routine ObjectRespawner::Respawn() {
    if (!target || target->IsAlive()) {
        co_return;
    }
    // With `timer` 2.5 and `maxTimer` 5, the wait is 2.5 seconds, or between 2.5 and 5 if
    // randomized.
    co_yield WaitSeconds{randomizeTimer ? Random().Range(timer, maxTimer) : timer};
    // The target may have been destroyed during the wait.
    if (target) {
        target->GetTransform().SetPose(PickPlace(), LookRotation(GetTransform().Forward()));
        // Comes last: listeners to the revival find the target already in place, and this
        // component's own one stops this routine.
        target->ApplyHealth(target->GetMaxHealth());
    }
}

Vec3 ObjectRespawner::PickPlace() const {
    const Vec3 here = GetTransform().Position();
    return inCircle ? CoreModules::Math::RandomPositionInCircle(here, radius) : here;
}

} // namespace TarnwickFPSRuntime::SystemModules
