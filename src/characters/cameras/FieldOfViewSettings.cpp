/*
 * Works out the angle at which a field of view transition ends, either a fixed one or a change
 * from where it starts. The constructor limits its arguments, and an additive result is limited
 * again when it is calculated.
 */
#include "characters/cameras/FieldOfViewSettings.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {
namespace {

constexpr float Narrowest = 0.01f;
constexpr float Widest = 179.0f;
constexpr float ShortestDuration = 0.01f;

} // namespace

void FieldOfViewSettings::Describe(TypeBuilder<FieldOfViewSettings>& type) {
    type.Field("value", &FieldOfViewSettings::value)
        .Field("duration", &FieldOfViewSettings::duration)
        .Field("curve", &FieldOfViewSettings::curve)
        .Field("additive", &FieldOfViewSettings::additive);
}

FieldOfViewSettings::FieldOfViewSettings(float value, float duration, Curve curve, bool additive)
    : value(Clamp(value, Narrowest, Widest)),
      duration(std::max(duration, ShortestDuration)),
      curve(std::move(curve)),
      additive(additive) {}

FieldOfViewSettings FieldOfViewSettings::LinearChange(float degrees, float duration) {
    FieldOfViewSettings settings(degrees, duration, Curve::Linear(0, 0, 1, 1), true);
    // The constructor has raised a negative change to 0.01, so it is set again here, past the
    // clamp.
    settings.SetValue(degrees);
    return settings;
}

float FieldOfViewSettings::CalculateFieldOfView(float fieldOfView) const {
    // An additive -10 turns 85 into 75, but 5 into 0.01 and not -5. A fixed value is returned
    // without clamping.
    return additive ? Clamp(value + fieldOfView, Narrowest, Widest) : value;
}

} // namespace TarnwickFPSRuntime::SystemModules
