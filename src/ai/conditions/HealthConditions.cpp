/*
 * Turns the character's health into conditions in two ways: one reads the current value at each
 * check, the other keeps a flag that a damage callback raises and a routine on the controller
 * lowers. Both look up the health in OnInitialize and stay false if there is none.
 */
#include "ai/conditions/HealthConditions.h"

#include "ai/HaltedRoutines.h"
#include "ai/body/AICharacterHealth.h"
#include "ai/conditions/Comparison.h"
#include "ai/controller/AIController.h"

using namespace engine;
using TarnwickFPSRuntime::SystemModules::CharacterHealth;

namespace TarnwickFPSRuntime::AIModules::Conditions {

void HealthCompareCondition::Describe(TypeBuilder<HealthCompareCondition>& type) {
    type.Base<Condition>()
        .With(ConditionMenuAttribute("Compare", "Health/Compare", "Compare AI health point."))
        .Requires<AICharacterHealth>()
        .Field("comparison", &HealthCompareCondition::comparison)
        .Field("value", &HealthCompareCondition::value);
}

void HealthCompareCondition::OnInitialize(AIController& controller) {
    health = controller.GetComponent<CharacterHealth>();
}

bool HealthCompareCondition::IsExecuted() {
    // Only the four comparisons of this class hold; a value cast from elsewhere holds never.
    const auto index = static_cast<int>(comparison);
    // The cast between the two enums keeps the number, so the first four enumerators of both must
    // stay in the same order: Less is 3 in each.
    return health && index >= 0 && index <= static_cast<int>(Comparison::Less) &&
           Compare(health->GetHealth(), static_cast<Conditions::Comparison>(comparison), static_cast<float>(value));
}

void OnTakeDamageCondition::Describe(TypeBuilder<OnTakeDamageCondition>& type) {
    type.Base<Condition>()
        .With(
            ConditionMenuAttribute("On Take Damage", "Health/On Take Damage", "Called every time when AI take damage."))
        .Requires<AICharacterHealth>();
}

void OnTakeDamageCondition::OnInitialize(AIController& controller) {
    resetCoroutine.SetOwner(controller);
    health = controller.GetComponent<CharacterHealth>();
    if (health) {
        // Subscribing happens here and not on enabling, so a hit raises the flag even while the
        // behaviour is inactive.
        RegisterCallbackFunction();
    }
}

void OnTakeDamageCondition::OnResume() {
    // If a deactivation ended the routine during its wait, nothing else would lower the flag, and
    // an old hit would still count after waking.
    if (ForgetIfHalted(resetCoroutine)) {
        isExecuted = false;
    }
}

void OnTakeDamageCondition::RegisterCallbackFunction() {
    health->OnTakeDamageCallback.Add(this, &OnTakeDamageCondition::InvokeDefaultCallback);
}

void OnTakeDamageCondition::InvokeDefaultCallback() {
    // On an inactive object the reset is refused, and the hit goes unnoticed.
    isExecuted = resetCoroutine.Start(this, &OnTakeDamageCondition::ResetExecutedValue, true);
}

Routine OnTakeDamageCondition::ResetExecutedValue() {
    // Lowering the flag only after this wait lets checks that run later in the frame of the hit
    // still see it.
    co_yield waitForEndOfFrame;
    isExecuted = false;
}

void OnTakeDamageIntCondition::Describe(TypeBuilder<OnTakeDamageIntCondition>& type) {
    type.Base<OnTakeDamageCondition>()
        .With(ConditionMenuAttribute("On Take Damage (int amount)", "Health/On Take Damage (int amount)",
                                     "Called every time when AI take specific(value) damage."))
        .Field("value", &OnTakeDamageIntCondition::value);
}

} // namespace TarnwickFPSRuntime::AIModules::Conditions
