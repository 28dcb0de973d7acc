/*
 * Fights a target from cover and searches for it when it is lost. Update refreshes `target` every
 * frame and decides which routines run: shooting and cover together while there is a target, the
 * search once there is none. The search first lets the fight go on for a delay, then stops it and
 * combs the area, and ends by taking the fight up again or by switching to another behaviour. The
 * routines communicate through `target`, `lastTargetPosition` and `coverPoint`.
 */
#include "ai/behaviours/AIShootingBehaviour.h"

#include "ai/HaltedRoutines.h"
#include "ai/combat/Aiming.h"
#include "ai/controller/AIController.h"
#include "ai/places/FindMap.h"
#include "core/attributes/ConditionAttributes.h"
#include "core/attributes/PainterAttributes.h"
#include "core/attributes/ValidatorAttributes.h"
#include "core/attributes/ViewAttributes.h"
#include "core/utilities/Math.h"
#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "weapons/shooting/WeaponShootingSystem.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace TarnwickFPSRuntime::AIModules::Behaviour {

using CoverSystem::CoverMap;
using CoverSystem::CoverPoint;

namespace {

constexpr float CoverInterval = 0.25f; ///< Seconds between looks at its cover.
constexpr float StandOff = 2.0f;       ///< Metres in front of the target, where there is no cover map.
constexpr float Patience = 1.0f;       ///< Seconds that a search stands before a place that it cannot reach.

} // namespace

void AIShootingBehaviour::Describe(TypeBuilder<AIShootingBehaviour>& type) {
    using Self = AIShootingBehaviour;
    type.Base<AIBehaviour>()
        .Requires<Animator>()
        .Requires<SoundSource>()
        .Requires<Vision::FieldOfView>()
        .Field("targetSelection", &Self::targetSelection)
        .Field("fieldOfView", &Self::fieldOfView)
        .With(NotNullAttribute())
        .Field("rpm", &Self::rpm)
        .With(MinValueAttribute(0.0f))
        .Field("queue", &Self::queue)
        .With(MinValueAttribute(0.0f))
        .Field("randomizeQueueDelay", &Self::randomizeQueueDelay)
        .Field("queueDelay", &Self::queueDelay)
        .With(VisibleIfAttribute("randomizeQueueDelay", false))
        .With(MinValueAttribute(0.0f))
        .Field("queueDelayRange", &Self::queueDelayRange)
        .With(VisibleIfAttribute("randomizeQueueDelay"))
        .With(MinMaxSliderAttribute(0.0f, 10.0f))
        .Field("fireSound", &Self::fireSound)
        .Field("fireEffect", &Self::fireEffect)
        .Field("bulletCount", &Self::bulletCount)
        .Field("reloadTime", &Self::reloadTime)
        .Field("reloadSound", &Self::reloadSound)
        .Field("fireState", &Self::fireState)
        .Field("reloadState", &Self::reloadState)
        .Field("audioSource", &Self::audioSource)
        .With(NotNullAttribute())
        .Field("delayTime", &Self::delayTime)
        .With(MinValueAttribute(0.0f))
        .Field("searchSteps", &Self::searchSteps)
        .With(MinValueAttribute(0.0f))
        .Field("searchStepRadius", &Self::searchStepRadius)
        .With(MinValueAttribute(0.1f))
        .Field("targetBehaviour", &Self::targetBehaviour)
        .With(MessageAttribute(
            "Execute transition to target behaviour, when AI lost target and all search steps is over."))
        .Field("coverBehaviour", &Self::coverBehaviour)
        .Field("coverMapInitialization", &Self::coverMapInitialization)
        .Field("coverMapName", &Self::coverMapName)
        .With(VisibleIfAttribute("coverMapInitialization", "ByName"))
        .Field("coverMap", &Self::coverMap)
        .With(VisibleIfAttribute("coverMapInitialization", "Manual"))
        .With(NotNullAttribute());
}

void AIShootingBehaviour::OnInitialize() {
    cues = {owner->GetComponent<Animator>(), audioSource};
    // Filled only here and not in OnEnable, so the rounds left carry over when the behaviour is
    // disabled and enabled again.
    magazine.Fill(bulletCount);
    shootingProcessing.SetOwner(owner);
    coverProcessing.SetOwner(owner);
    searchProcessing.SetOwner(owner);
}

void AIShootingBehaviour::OnEnable() {
    // A map that was assigned or found earlier is kept; the lookup by name runs only while there
    // is none.
    if (!coverMap && coverMapInitialization == CoverMapInitialization::ByName) {
        coverMap = FindMap<CoverMap>(coverMapName);
    }
    StartFighting();
}

void AIShootingBehaviour::Update() {
    UpdateTarget();
    if (!target) {
        // Reached in every frame without a target, so a search already under way must simply go
        // on.
        searchProcessing.Start(this, &AIShootingBehaviour::SearchProcessing);
        return;
    }
    Combat::TurnTowards(owner->GetTransform(), target->Position());
    // Noted while the target is still in view, because the search begins at this place.
    lastTargetPosition = target->Position();
    // A search ends the fight, and however it turned out, a target in view takes it up again.
    if (!searchProcessing.IsProcessing()) {
        StartFighting();
    }
}

// Stopping the routines midway skips whatever they had still to do. The reload sound is therefore
// silenced here, and the turning that CoverProcessing took from the owner is given back.
void AIShootingBehaviour::OnDisable() {
    StopFighting();
    searchProcessing.Stop();
    cues.Silence(reloadSound);
    owner->UpdateOrientation(true);
}

void AIShootingBehaviour::OnResume() {
    // All three wrappers must be visited, since each one halted by the deactivation has to be
    // freed before it can start again.
    for (auto* routine : {&shootingProcessing, &coverProcessing, &searchProcessing}) {
        if (ForgetIfHalted(*routine)) {
            target = nullptr; // Whatever it saw before the deactivation may be far away now.
        }
    }
    // A search that is still going is left to finish, as it decides itself whether to fight on.
    if (!searchProcessing.IsProcessing()) {
        StartFighting();
    }
}

void AIShootingBehaviour::UpdateTarget() {
    // Stores the new target and yields the old one in one step. The collider is looked up only
    // when the two differ, and is cleared along with a lost target.
    const Ref<Transform> previousTarget = std::exchange(target, SelectTarget(fieldOfView, targetSelection));
    if (target != previousTarget) {
        targetCollider = target ? target->GetComponent<Collider>() : nullptr;
    }
}

// Needs a target, which it dereferences without a test.
Vec3 AIShootingBehaviour::AimPoint() const {
    return Combat::AimPoint(*target, targetCollider);
}

// Update calls this in every frame with a target and no search, so it relies on a running routine
// being left alone by another start.
void AIShootingBehaviour::StartFighting() {
    // Cover comes first: a shot may have its victim switch this controller, and that must stop both.
    coverProcessing.Start(this, &AIShootingBehaviour::CoverProcessing);
    shootingProcessing.Start(this, &AIShootingBehaviour::ShootingProcessing);
}

void AIShootingBehaviour::StopFighting() {
    shootingProcessing.Stop();
    coverProcessing.Stop();
}

Routine AIShootingBehaviour::ShootingProcessing() {
    // Worked out once as the routine starts; a change of `rpm` counts from the next start.
    const WaitSeconds fireDelay = WeaponModules::WeaponShootingSystem::RPMToInstruction(static_cast<float>(rpm));
    int shotsInBurst = 0;
    while (true) {
        // Comes before the test for a target, so an empty magazine is refilled even with nobody in
        // view.
        if (magazine.Rounds() == 0) {
            cues.PlayAlone(reloadState, reloadSound);
            co_yield magazine.Reload(bulletCount, reloadTime);
        }
        // Tested after the reload, during which Update may have cleared the target. Nothing is
        // awaited between this test and the shot, so Fire can count on having one.
        if (!target) {
            co_yield NextFrame{};
            continue;
        }
        Fire();
        // With a queue of 3, the first two shots are followed by the normal delay and the third by
        // the longer pause, after which the count starts anew. A queue of 0 means steady fire
        // without pauses. A reload does not reset the count.
        if (queue > 0 && ++shotsInBurst >= queue) {
            shotsInBurst = 0;
            co_yield WaitSeconds{BurstPause()};
        } else {
            co_yield fireDelay;
        }
    }
}

void AIShootingBehaviour::Fire() {
    MakeShoot();
    cues.PlayAlone(fireState, fireSound);
    Combat::Cues::Flash(fireEffect);
    magazine.TakeRound();
}

float AIShootingBehaviour::BurstPause() const {
    return randomizeQueueDelay ? Random().Range(queueDelayRange.x, queueDelayRange.y) : queueDelay;
}

Routine AIShootingBehaviour::CoverProcessing() {
    while (true) {
        if (target) {
            // Update turns the character towards the target, so the owner must not turn it along
            // its path at the same time.
            owner->UpdateOrientation(false);
            if (coverMap) {
                TakeCover();
            } else {
                // The point lies ahead of the target's face: for a target at the origin that looks
                // along (0, 0, 1), it is (0, 0, 2).
                owner->SetDestination(target->Position() + target->Forward() * StandOff);
            }
        }
        co_yield WaitSeconds{CoverInterval};
    }
}

void AIShootingBehaviour::TakeCover() {
    // Keeps the present point for as long as it covers against the target. When it no longer does,
    // it is given up only once another is found, so that a character without an alternative stays
    // where it is, with its point still marked as occupied.
    if (!coverPoint || !coverPoint->IsCover(*target)) {
        if (const Ref<CoverPoint> found = FindCover()) {
            LeaveCover();
            coverPoint = found;
            coverPoint->IsOccupied(true);
        }
    }
    if (coverPoint && coverPoint->GetPoint()) {
        owner->SetDestination(coverPoint->GetPoint()->Position());
    }
}

// Needs both a map and a target, as CoverProcessing ensures. The result is null if the lookup
// filled in nothing, and that is all the caller goes by.
Ref<CoverPoint> AIShootingBehaviour::FindCover() const {
    Ref<CoverPoint> found;
    switch (coverBehaviour) {
    case CoverBehaviour::AnyAvailable:
        coverMap->TryGetFirstAvailablePoint(owner->GetTransform(), *target, found);
        break;
    case CoverBehaviour::Nearest: coverMap->TryGetNearestPoint(owner->GetTransform(), *target, found); break;
    case CoverBehaviour::Distant: coverMap->TryGetDistantPoint(owner->GetTransform(), *target, found); break;
    }
    return found;
}

void AIShootingBehaviour::LeaveCover() {
    // Clears the member and frees the point together, so that a second call finds nothing to
    // release.
    if (const Ref<CoverPoint> left = std::exchange(coverPoint, nullptr)) {
        left->IsOccupied(false);
    }
}

Routine AIShootingBehaviour::SearchProcessing() {
    co_yield WaitSeconds{delayTime};
    // The target may have come back during the delay. Then the fight was never stopped, the
    // combing is skipped, and StartFighting below finds its routines running.
    if (!target) {
        StopFighting();
        LeaveCover();
        co_yield Comb();
    }
    // Comb ends either because a target came into view or because its steps ran out, so the target
    // is tested once more.
    if (target) {
        StartFighting();
    } else if (!targetBehaviour.empty()) {
        // Done last, because the switch may disable this behaviour, and OnDisable stops this very
        // routine.
        owner->SwitchBehaviour(targetBehaviour);
    }
}

Routine AIShootingBehaviour::Comb() {
    owner->UpdateOrientation(true); // With nobody to face, it must look where it goes.
    // If no target has ever been seen, the search starts from the character's own place.
    lastTargetPosition = lastTargetPosition.value_or(owner->GetTransform().Position());
    owner->SetDestination(*lastTargetPosition);
    float standing = 0.0f;
    for (int stepsLeft = searchSteps; stepsLeft > 0 && !target;) {
        // Adds up only unbroken standing; any movement sets it back to 0. A place that cannot be
        // reached thus costs little more than a second before the next is tried.
        standing = IsZero(owner->GetVelocity()) ? standing + Time::Delta() : 0.0f;
        if (owner->IsReachDestination() || standing > Patience) {
            standing = 0.0f;
            // Each place is drawn around the one before, not around the last sighting, so the
            // search can wander off by up to one radius a step. With 3 steps, reaching the last
            // known place draws the first random one and leaves 2.
            lastTargetPosition = CoreModules::Math::RandomPositionInCircle(*lastTargetPosition, searchStepRadius);
            --stepsLeft;
        }
        owner->SetDestination(*lastTargetPosition);
        co_yield NextFrame{};
    }
}

} // namespace TarnwickFPSRuntime::AIModules::Behaviour
