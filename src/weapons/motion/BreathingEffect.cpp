/*
 * Moves a shared camera hinge along two looping curves while the player zooms, and runs the
 * holding of breath. `pressTime` and `keepHold` form the state: 0 means normal breathing, a set
 * time with `keepHold` means holding, and a set time without it means recovering. Each update
 * first adjusts `breath` and then either sways the hinge with it or eases the hinge to rest.
 */
#include "weapons/motion/BreathingEffect.h"

#include "core/attributes/TarnwickBaseAttribute.h"
#include "core/input/InputReceiver.h"
#include "weapons/motion/Hinges.h"

#include <glm/common.hpp>

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace TarnwickFPSRuntime::WeaponModules::EffectSystem {

void BreathingEffect::Describe(TypeBuilder<BreathingEffect>& type) {
    type.Base<Effect>()
        .With(ReferenceContent("Breathing", "Camera/Zoom/Breathing"))
        .Field("speed", &BreathingEffect::speed)
        .Field("xAmplitude", &BreathingEffect::xAmplitude)
        .Field("yAmplitude", &BreathingEffect::yAmplitude)
        .Field("xFrequency", &BreathingEffect::xFrequency)
        .Field("yFrequency", &BreathingEffect::yFrequency)
        .Field("xCurve", &BreathingEffect::xCurve)
        .Field("yCurve", &BreathingEffect::yCurve)
        .Field("inputPath", &BreathingEffect::inputPath)
        .Field("holdTime", &BreathingEffect::holdTime)
        .Field("amplitudeAmplifier", &BreathingEffect::amplitudeAmplifier)
        .Field("frequencyAmplifier", &BreathingEffect::frequencyAmplifier)
        .Field("returnSpeed", &BreathingEffect::returnSpeed);
}

// The first and last keys have the same value, so the loop closes without a jump.
Curve BreathingEffect::DefaultWave() {
    constexpr float Third = 1.0f / 3.0f;
    return Curve({{0.0f, 0.0f, 3.633036f, 3.633036f, Third, 0.1579228f},
                  {0.5f, 1.0f, 0.006286651f, 0.006286651f},
                  {1.0f, 0.0f, -3.619263f, -3.619263f, Third, 0.1500669f},
                  {1.5f, -1.0f, 0.0f, 0.0f},
                  {2.0f, 0.0f, 3.835659f, 3.835659f, 0.2075124f, Third}},
                 Curve::Wrap::Loop);
}

// The weapon must sit below a `PlayerCamera`, which the updates use unchecked.
void BreathingEffect::Initialize(Transform& weapon) {
    camera = weapon.GetComponentInParent<SystemModules::CameraSystems::PlayerCamera>();
    // Only the first weapon makes the hinge; without this test each further one would insert
    // another level below the camera.
    if (!*Hinge) {
        Hinge = InstantiateHinge("Breathing Animation Hinge", *camera->GetHinge());
    }
    if (!inputPath.empty()) {
        inputAction = InputReceiver::Asset()->FindAction(inputPath);
    }
}

void BreathingEffect::OnEnable() {
    if (inputAction) {
        inputAction->OnPerformed.Add(this, &BreathingEffect::OnHold);
        inputAction->OnCanceled.Add(this, &BreathingEffect::OnHold);
    }
}

void BreathingEffect::OnDisable() {
    if (inputAction) {
        inputAction->OnPerformed.Remove(this, &BreathingEffect::OnHold);
        inputAction->OnCanceled.Remove(this, &BreathingEffect::OnHold);
    }
}

void BreathingEffect::OnHold(const InputContext& input) {
    if (input.phase == InputPhase::Canceled) {
        // A press during recovery is ignored, since `pressTime` is cleared only when `Recover` has
        // finished.
        keepHold = false;
    } else if (pressTime == 0.0f) {
        pressTime = Time::Now();
        keepHold = true;
    }
}

void BreathingEffect::OnAnimationUpdate() {
    if (pressTime > 0.0f && Time::Now() - pressTime >= holdTime) {
        keepHold = false;
    }
    if (pressTime > 0.0f && !keepHold) {
        Recover();
    } else {
        // Amplitudes and frequencies all grow by 1 per second up to their base values: 0.05 is
        // reached after 0.05 seconds, 4 after 4 seconds.
        breath = glm::min(BaseBreath(), breath + Time::Delta());
    }

    if (camera->IsZooming() && !keepHold) {
        Sway();
    } else {
        // Emptying this makes the sway build up from stillness at the next zoom or after a hold.
        breath = {};
        EaseRotation(**Hinge, {}, returnSpeed);
    }
}

void BreathingEffect::Recover() {
    // A zero `modifier` marks the start of recovery, so the boost is added once. Released after 2
    // of 4 seconds, an amplifier of 1 adds 0.5, which then falls by 1 per second to the base.
    if (modifier == 0.0f) {
        modifier = InverseLerp(0.0f, holdTime, Time::Now() - pressTime);
        breath += Vec4(Vec2(amplitudeAmplifier), Vec2(frequencyAmplifier)) * modifier;
    }
    breath = glm::max(BaseBreath(), breath - Time::Delta());
    // The comparison can be exact because `max` returns the base value itself.
    if (breath == BaseBreath()) {
        modifier = 0.0f;
        pressTime = 0.0f;
    }
}

void BreathingEffect::Sway() {
    // Summing up the steps keeps the curve position continuous when the frequency changes. At 2
    // per second, a curve of period 2 repeats once a second.
    xRotationScroll += Time::Delta() * breath.z;
    yRotationScroll += Time::Delta() * breath.w;
    Transform& hinge = **Hinge;
    const Vec3 angles(xCurve.Evaluate(xRotationScroll) * breath.x, yCurve.Evaluate(yRotationScroll) * breath.y,
                      hinge.LocalEulerAngles().z);
    EaseRotation(hinge, angles, speed);
}

} // namespace TarnwickFPSRuntime::WeaponModules::EffectSystem
