/*
 * Turns the character towards a target and strikes it at close range. Update chooses the target
 * every frame, while the AttackProcessing routine waits until it is in reach and then runs one
 * Attack at a time; the two meet only in `target`. An attack holds the character in place, and
 * EndAttack lets it go again, whether the blow ran its course or was cut short.
 */
#include "ai/behaviours/AIMeleeCombatBehaviour.h"

#include "ai/HaltedRoutines.h"
#include "ai/combat/Aiming.h"
#include "ai/combat/Damage.h"
#include "ai/controller/AIController.h"
#include "core/attributes/LayoutAttributes.h"
#include "core/attributes/ValidatorAttributes.h"
#include "core/utilities/Math.h"
#include "engine/animation/Animator.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace TarnwickFPSRuntime::AIModules::Behaviour {

void AttackStateProperties::Describe(TypeBuilder<AttackStateProperties>& type) {
    type.Field("state", &AttackStateProperties::state)
        .Field("time", &AttackStateProperties::time)
        .Field("damageTime", &AttackStateProperties::damageTime)
        .Field("damageAmount", &AttackStateProperties::damageAmount);
}

void AIMeleeCombatBehaviour::Describe(TypeBuilder<AIMeleeCombatBehaviour>& type) {
    using Self = AIMeleeCombatBehaviour;
    type.Base<AIBehaviour>()
        .With(AIBehaviourMenuAttribute("Melee Combat", "Combat/Melee Combat"))
        .Requires<Animator>()
        .Field("targetSelection", &Self::targetSelection)
        .Field("fieldOfView", &Self::fieldOfView)
        .With(NotNullAttribute())
        .Field("attackState", &Self::attackState)
        .Field("attackDistance", &Self::attackDistance)
        .With(LabelAttribute("Distance Tolerance"))
        .With(MinValueAttribute(0.0f))
        .Field("attackStateProperties", &Self::attackStateProperties);
}

void AIMeleeCombatBehaviour::OnInitialize() {
    cues.animator = owner->GetComponent<Animator>();
    attackCoroutine.SetOwner(owner);
}

void AIMeleeCombatBehaviour::OnEnable() {
    attackCoroutine.Start(this, &AIMeleeCombatBehaviour::AttackProcessing);
}

void AIMeleeCombatBehaviour::Update() {
    target = SelectTarget(fieldOfView, targetSelection);
    if (target) {
        Combat::TurnTowards(owner->GetTransform(), target->Position());
    }
}

void AIMeleeCombatBehaviour::OnDisable() {
    attackCoroutine.Stop();
    // A routine stopped in mid-blow never gets to its own EndAttack, so the hold is released here.
    EndAttack();
}

void AIMeleeCombatBehaviour::OnResume() {
    // A deactivation can end the routine without OnDisable's clean-up. The wrapper is then freed
    // so that it takes a new start, the hold is released, and the old target is dropped until the
    // next Update.
    if (ForgetIfHalted(attackCoroutine)) {
        EndAttack();
        target = nullptr;
    }
    OnEnable();
}

bool AIMeleeCombatBehaviour::TargetInReach() const {
    return target &&
           CoreModules::Math::Distance2D(owner->GetTransform().Position(), target->Position()) <= attackDistance;
}

// The list must not be empty, which AttackProcessing checks first. With three attacks in sequence
// the index goes from 0 to 1, 2 and back to 0.
const AttackStateProperties& AIMeleeCombatBehaviour::ChooseAttack() {
    const int count = static_cast<int>(attackStateProperties.size());
    currentAttackStateIndex =
        attackState == AttackState::Random ? Random().Range(0, count) : (currentAttackStateIndex + 1) % count;
    return attackStateProperties[currentAttackStateIndex];
}

Routine AIMeleeCombatBehaviour::AttackProcessing() {
    while (true) {
        if (!attackStateProperties.empty() && TargetInReach() && owner->IsReachDestination()) {
            // Waits for the whole blow, so two attacks never overlap.
            co_yield Attack(ChooseAttack());
        }
        co_yield NextFrame{};
    }
}

// Takes the attack by value: the routine runs on over many frames, and a reference into the list
// could dangle if the list changed meanwhile.
Routine AIMeleeCombatBehaviour::Attack(AttackStateProperties attack) {
    attacking = true;
    owner->IsMoving(false);
    cues.Play(attack.state);
    co_yield WaitSeconds{attack.damageTime};
    // Reach is tested again at the moment of the hit, because Update may have changed or lost the
    // target since the blow began. One that has stepped away takes no damage.
    if (TargetInReach()) {
        Combat::DealDamage(target, static_cast<float>(attack.damageAmount), {owner->GetTransform()});
    }
    // Waits out the rest: with a time of 1.5 and a damage time of 0.5, the hit comes after half a
    // second and the character is held for one second more.
    co_yield WaitSeconds{attack.time - attack.damageTime};
    EndAttack();
}

void AIMeleeCombatBehaviour::EndAttack() {
    // Only a blow in progress releases the hold, so extra calls do nothing and do not set a
    // character moving that this behaviour had not stopped.
    if (std::exchange(attacking, false)) {
        owner->IsMoving(true);
    }
}

} // namespace TarnwickFPSRuntime::AIModules::Behaviour
