/*
 * Bends the time scale for slow motion and stops it for pauses. PlayTimeEffect starts one routine
 * that times the dip and the recovery in real seconds, while the scale itself is moved by a second
 * routine that runs on scaled time. The blends and the pauses both go through SetTime, which keeps
 * the physics step in line.
 */
#include "game/feedback/TimeController.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

constexpr float SlowScale = 0.1f;
constexpr float PhysicsStepsPerRealSecond = 50.0f;

} // namespace

void TimeController::Describe(TypeBuilder<TimeController>& type) {
    type.Field("reachTimeSpan", &TimeController::reachTimeSpan)
        .Field("normalizeTimeSpan", &TimeController::normalizeTimeSpan)
        .Field("reachCurve", &TimeController::reachCurve)
        .Field("normalizeCurve", &TimeController::normalizeCurve)
        .Method("PlayTimeEffect", &TimeController::PlayTimeEffect)
        .Method("PauseGame", &TimeController::PauseGame)
        .Method("UnPauseGame", &TimeController::UnPauseGame)
        .Method("SetTime", &TimeController::SetTime);
}

void TimeController::OnEnable() {
    Listen(&GameplayEvents::OnPlayTimeEffect, &TimeController::PlayTimeEffect);
    Listen(&GameplayEvents::OnPauseGame, &TimeController::PauseGame);
    Listen(&GameplayEvents::OnUnPauseGame, &TimeController::UnPauseGame);
}

void TimeController::SetTime(float timeScale) {
    Time::SetScale(timeScale);
    // At a scale of 0.1 the step is 0.002 s of game time, which still makes 50 steps per real
    // second.
    Time::SetFixedStep(timeScale / PhysicsStepsPerRealSecond);
}

void TimeController::PlayTimeEffect() {
    if (!effect.IsRunning()) {
        effect = StartRoutine(TimeEffect());
    }
}

Routine TimeController::TimeEffect() {
    // Scaled time slows as the dip goes on, so from full speed the blend is still short of a tenth
    // when the real wait ends; the next ChangeTime cuts it off and recovers from there.
    ChangeTime(SlowScale, reachTimeSpan, reachCurve);
    co_yield WaitRealSeconds{reachTimeSpan};
    ChangeTime(1.0f, normalizeTimeSpan, normalizeCurve);
    co_yield WaitRealSeconds{normalizeTimeSpan};
}

void TimeController::ChangeTime(float timeScale, float timeSpan, const Curve& curve) {
    blend.Stop();
    // Blend takes its own copy of the curve, since it runs on after this call has returned.
    blend = StartRoutine(Blend(timeScale, timeSpan, curve));
}

// The blend runs on scaled time, so it cannot move while the clock is stopped: a pause, a panel or an advertisement
// that holds time at 0 keeps it waiting, and whoever stopped the clock starts it again.
Routine TimeController::Blend(float to, float seconds, Curve curve) {
    while (Time::Scale() <= 0.0f) {
        co_yield NextFrame{};
    }
    const float from = Time::Scale();
    float elapsed = 0.0f;
    do {
        co_yield NextFrame{};
        // Setting a scale now would restart a clock that someone else has stopped.
        if (Time::Scale() <= 0.0f) {
            continue;
        }
        elapsed += Time::Delta();
        // The last step evaluates the curve at exactly 1, and a span of 0 never gets to divide.
        SetTime(Lerp(from, to, curve.Evaluate(elapsed < seconds ? elapsed / seconds : 1.0f)));
    } while (elapsed < seconds);
}

} // namespace Gravelhorn::Scripts
