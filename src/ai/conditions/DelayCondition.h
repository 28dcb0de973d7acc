/*
 * Takes the time at which it is enabled and holds once the delay has passed since then, so each
 * new enabling starts the wait afresh.
 */
#pragma once

#include "ai/controller/Condition.h"

namespace TarnwickFPSRuntime::AIModules::Conditions {

/// Holds once its behaviour has been active for a while.
class DelayCondition final : public Condition {
public:
    static void Describe(engine::TypeBuilder<DelayCondition>& type) {
        type.Base<Condition>()
            .With(ConditionMenuAttribute("Delay", "Time/Delay", "Return true after specific delay time."))
            .Field("delay", &DelayCondition::delay);
    }

    // Enabled at 10.0 with a delay of 2, it turns true at 12.0 and stays so. A delay of zero holds
    // at once.
    bool IsExecuted() override { return engine::Time::PreciseNow() - startTime >= delay; }

    float GetDealy() const { return delay; }
    void SetDelay(float value) { delay = value; }

private:
    void OnEnable() override { startTime = engine::Time::PreciseNow(); }

    float delay = 0.0f; ///< Scaled seconds.

    double startTime = 0.0;
};

} // namespace TarnwickFPSRuntime::AIModules::Conditions
