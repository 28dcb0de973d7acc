#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::SystemModules {

/// A field of view to go to, and the way there. Held by value.
class FieldOfViewSettings {
public:
    static void Describe(engine::TypeBuilder<FieldOfViewSettings>& type);

    FieldOfViewSettings() = default;
    /// Clamps the value into 0.01..179 and the duration to at least 0.01. Data and the setters do not.
    FieldOfViewSettings(float value, float duration, engine::Curve curve = engine::Curve::EaseInOut(0, 0, 1, 1),
                        bool additive = false);
    /// An even change by that many degrees, which may be negative.
    static FieldOfViewSettings LinearChange(float degrees, float duration);

    /// Where a transition that starts at `fieldOfView` ends.
    float CalculateFieldOfView(float fieldOfView) const;
    float EvaluateCurve(float time) const { return curve.Evaluate(time); }

    float GetValue() const { return value; }
    void SetValue(float degrees) { value = degrees; }
    float GetDuration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds; }
    const engine::Curve& GetCurve() const { return curve; }
    void SetCurve(engine::Curve shape) { curve = std::move(shape); }
    bool Additive() const { return additive; }
    void Additive(bool on) { additive = on; }

private:
    float value = 85.0f;                                        ///< Degrees: the target, or the change when additive.
    float duration = 0.25f;                                     ///< Seconds.
    engine::Curve curve = engine::Curve::EaseInOut(0, 0, 1, 1); ///< Progress over normalised time.
    bool additive = false;
};

} // namespace TarnwickFPSRuntime::SystemModules
