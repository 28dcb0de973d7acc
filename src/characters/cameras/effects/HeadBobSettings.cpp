/*
 * Registers the fields of the head bob asset and builds its default wave. The asset only holds
 * values: the head bob effect looks up a multiplier by the player's state, then reads the curves
 * at times it keeps itself. The four curves start out the same, so by default the axes differ only
 * in amplitude and frequency.
 */
#include "characters/cameras/effects/HeadBobSettings.h"

#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::CameraSystems::Effects {

// A state mapped to this still eases the hinge to the centre of an enabled bob, while a state with
// no entry leaves the hinge where it is.
const HeadBobSettings::Multiplier HeadBobSettings::Multiplier::none{0.0f, 0.0f};

void HeadBobSettings::Multiplier::Describe(TypeBuilder<Multiplier>& type) {
    type.Field("amplitude", &Multiplier::amplitude).Field("frequency", &Multiplier::frequency);
}

void HeadBobSettings::Describe(TypeBuilder<HeadBobSettings>& type) {
    type.With(AssetMenuAttribute("Tarnwick FPS Engine/Camera/Effect/Head Bob Settings"))
        .Field("speed", &HeadBobSettings::speed)
        .Field("multipliers", &HeadBobSettings::multipliers)
        .Field("positionBobEnabled", &HeadBobSettings::positionBobEnabled)
        .Field("xPositionAmplitude", &HeadBobSettings::xPositionAmplitude)
        .Field("yPositionAmplitude", &HeadBobSettings::yPositionAmplitude)
        .Field("xPositionFrequency", &HeadBobSettings::xPositionFrequency)
        .Field("yPositionFrequency", &HeadBobSettings::yPositionFrequency)
        .Field("xPositionCurve", &HeadBobSettings::xPositionCurve)
        .Field("yPositionCurve", &HeadBobSettings::yPositionCurve)
        .Field("rotationBobEnabled", &HeadBobSettings::rotationBobEnabled)
        .Field("xRotationAmplitude", &HeadBobSettings::xRotationAmplitude)
        .Field("yRotationAmplitude", &HeadBobSettings::yRotationAmplitude)
        .Field("xRotationFrequency", &HeadBobSettings::xRotationFrequency)
        .Field("yRotationFrequency", &HeadBobSettings::yRotationFrequency)
        .Field("xRotationCurve", &HeadBobSettings::xRotationCurve)
        .Field("yRotationCurve", &HeadBobSettings::yRotationCurve);
}

// The wave starts and ends at 0, so it repeats without a jump. At the default x frequency of 2 and
// a multiplier of 1 it lasts one second, and at the y frequency of 4 half a second.
Curve HeadBobSettings::Wave() {
    constexpr float Third = 0.3333333f;
    return Curve({{0.0f, 0.0f, 3.633036f, 3.633036f, Third, 0.1579228f},
                  {0.5f, 1.0f, 0.006286651f, 0.006286651f, Third, Third},
                  {1.0f, 0.0f, -3.619263f, -3.619263f, Third, 0.1500669f},
                  {1.5f, -1.0f, 0.0f, 0.0f, Third, Third},
                  {2.0f, 0.0f, 3.835659f, 3.835659f, 0.2075124f, Third}},
                 Curve::Wrap::Loop);
}

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems::Effects
