/*
 * Turns objects a little in each frame, and scales others up with a tween that starts on enabling
 * and is cancelled on disabling.
 */
#include "game/props/Motions.h"

#include "engine/animation/tweens/Tween.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void Rotator::Describe(TypeBuilder<Rotator>& type) {
    type.Field("curve", &Rotator::curve).Field("speed", &Rotator::speed).Field("time", &Rotator::time);
}

void Rotator::OnUpdate() {
    time += Time::Delta();
    // The angles are rebuilt from y alone, which zeroes any tilt. With speed 2 and a curve value
    // of 0.5, this frame adds 1 degree.
    GetTransform().SetEulerAngles(Axis::Up * (GetTransform().EulerAngles().y + curve.Evaluate(time) * speed));
}

void Rotator_::Describe(TypeBuilder<Rotator_>& type) {
    type.Field("trans", &Rotator_::trans).Field("speed", &Rotator_::speed);
}

void Rotator_::OnUpdate() {
    trans->Rotate(Axis::Forward * speed);
}

void LeanPopIn::Describe(TypeBuilder<LeanPopIn>& type) {
    type.Field("animationTime", &LeanPopIn::animationTime).Field("delay", &LeanPopIn::delay);
}

void LeanPopIn::OnEnable() {
    // Saved once, because a later enabling may find the scale at zero or partway through a
    // cancelled tween.
    if (!_defaultScale) {
        _defaultScale = GetTransform().LocalScale();
    }
    GetTransform().SetLocalScale(Vec3(0.0f));
    Tweens::Scale(GetTransform(), *_defaultScale, animationTime).SetEase(Ease::Spring).SetDelay(delay);
}

void LeanPopIn::OnDisable() {
    Tweens::Cancel(GetObject());
}

} // namespace Gravelhorn::Scripts
