#pragma once

#include "ai/controller/Condition.h"
#include "core/routines/CoroutineObject.h"
#include "engine/routines/Waits.h"

// Conditions on the character's own health. Without one, none holds.

namespace TarnwickFPSRuntime::SystemModules {
class CharacterHealth;
}

namespace TarnwickFPSRuntime::AIModules::Conditions {

/// Holds while the health stands to `value` as `comparison` says.
class HealthCompareCondition final : public Condition {
public:
    /// The first four of the distances' comparisons.
    enum class Comparison { Equal, NotEqual, Greater, Less };
    friend engine::EnumNames NamesOf(Comparison) { return "Equal NotEqual Greater Less"; }

    static void Describe(engine::TypeBuilder<HealthCompareCondition>& type);

    bool IsExecuted() override;

    Comparison GetComparison() const { return comparison; }
    void SetComparison(Comparison newComparison) { comparison = newComparison; }
    int GetValue() const { return value; }
    void SetValue(int newValue) { value = newValue; }

private:
    void OnInitialize(AIController& controller) override;

    Comparison comparison = Comparison::Equal;
    int value = 0;

    engine::Ref<SystemModules::CharacterHealth> health;
};

/// Holds from a hit until the end of that frame.
class OnTakeDamageCondition : public Condition {
public:
    static void Describe(engine::TypeBuilder<OnTakeDamageCondition>& type);

    bool IsExecuted() override { return isExecuted; }

    engine::Ref<SystemModules::CharacterHealth> GetHealth() const { return health; }
    /// The subscription stays with the health that it was made on.
    void SetHealth(engine::Ref<SystemModules::CharacterHealth> value) { health = value; }
    engine::WaitEndOfFrame GetWaitForEndOfFrame() const { return waitForEndOfFrame; }
    void SetWaitForEndOfFrame(engine::WaitEndOfFrame value) { waitForEndOfFrame = value; }

protected:
    void OnInitialize(AIController& controller) override;
    void OnResume() override;

    /// Once, if there is a health: has every hit call `InvokeDefaultCallback`.
    virtual void RegisterCallbackFunction();
    /// Makes the condition hold, and starts `ResetExecutedValue`.
    virtual void InvokeDefaultCallback();
    virtual engine::Routine ResetExecutedValue();

private:
    bool isExecuted = false;
    engine::Ref<SystemModules::CharacterHealth> health;
    engine::WaitEndOfFrame waitForEndOfFrame; ///< What the reset waits for.
    CoreModules::CoroutineObject<> resetCoroutine;
};

/// Holds after any hit, as its base does: `value` is stored, and selects nothing.
class OnTakeDamageIntCondition final : public OnTakeDamageCondition {
public:
    static void Describe(engine::TypeBuilder<OnTakeDamageIntCondition>& type);

private:
    int value = 0;
};

} // namespace TarnwickFPSRuntime::AIModules::Conditions
