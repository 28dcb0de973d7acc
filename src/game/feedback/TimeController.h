#pragma once

#include "game/flow/HubListener.h"

namespace Gravelhorn::Scripts {

/// Slows time when a boss falls, and stops it for the hub's `PauseGame`.
class TimeController final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<TimeController>& type);

    /// Sets the time scale, and the physics step in proportion, which keeps slow motion smooth.
    static void SetTime(float timeScale);

    /// Dips towards a tenth of the speed and recovers. Does nothing while that is going on.
    void PlayTimeEffect();
    /// Goes from the present scale to `timeScale` along `curve`, in `timeSpan` seconds of scaled time. A stopped clock
    /// is left alone: the blend waits, and starts from whatever scale time runs at again.
    void ChangeTime(float timeScale, float timeSpan, const engine::Curve& curve);
    void PauseGame() { SetTime(0.0f); }
    void UnPauseGame() { SetTime(1.0f); }

private:
    void OnEnable() override;

    engine::Routine TimeEffect();
    engine::Routine Blend(float to, float seconds, engine::Curve curve);

    float reachTimeSpan = 0.25f; ///< Real seconds until the recovery begins.
    float normalizeTimeSpan = 0.5f;
    engine::Curve reachCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    engine::Curve normalizeCurve = engine::Curve::EaseInOut(0, 0, 1, 1);

    engine::RoutineHandle effect;
    engine::RoutineHandle blend;
};

} // namespace Gravelhorn::Scripts
