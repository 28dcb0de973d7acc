/*
 * Moves a face's blend shapes over several frames through routines. A request passes Express to
 * BlendTo, which mixes from the present weights to the target and then starts RelaxLater, whose
 * request for the normal face takes the same path. Blinking has its own handle, so it can run
 * beside a blend.
 */
#include "game/props/FaceExpressionHandler.h"

#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Texture.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

constexpr int LeftSwellShape = 4;
constexpr int RightSwellShape = 5;
constexpr int EyelidShape = 1;
constexpr float FullWeight = 100.0f;
constexpr float HoldSeconds = 2.0f;

} // namespace

void FaceExpressionHandler::ExpressionStr::Describe(TypeBuilder<ExpressionStr>& type) {
    using T = ExpressionStr;
    type.Field("oo", &T::oo).Field("angry", &T::angry).Field("happy", &T::happy).Field("sad", &T::sad);
}

void FaceExpressionHandler::Describe(TypeBuilder<FaceExpressionHandler>& type) {
    using T = FaceExpressionHandler;
    type.Field("blendTime", &T::blendTime)
        .Field("face", &T::face)
        .Field("eyes", &T::eyes)
        .Field("normal", &T::normal)
        .Field("angry", &T::angry)
        .Field("happy", &T::happy)
        .Field("sad", &T::sad)
        .Field("normalTex", &T::normalTex)
        .Field("rightSwellTex", &T::rightSwellTex)
        .Field("leftSwellTex", &T::leftSwellTex)
        .Field("bothSwellTex", &T::bothSwellTex)
        .Field("eyesBlendTime", &T::eyesBlendTime)
        .Method("Normal", &T::Normal)
        .Method("Angry", &T::Angry)
        .Method("Happy", &T::Happy)
        .Method("Sad", &T::Sad)
        .Method("FaceSwell", &T::FaceSwell)
        .Method("EyesBlow", &T::EyesBlow);
}

void FaceExpressionHandler::Express(ExpressionStr expression) {
    // A request during a blend is dropped, not queued, since two blends would fight over the same
    // four shapes.
    if (!blending.IsRunning()) {
        blending = StartRoutine(BlendTo(expression));
    }
}

float FaceExpressionHandler::BlendStep() const {
    // With blendTime at 0.05, a frame of 0.02 s covers 0.4 of the blend. At zero, a single step
    // finishes it and nothing is divided by zero.
    return blendTime > 0.0f ? Time::Delta() / blendTime : 1.0f;
}

Routine FaceExpressionHandler::BlendTo(ExpressionStr target) {
    const ExpressionStr start{face->BlendShapeWeight(0), face->BlendShapeWeight(1), face->BlendShapeWeight(2),
                              face->BlendShapeWeight(3)};
    for (float t = 0.0f; t < 1.0f;) {
        t += BlendStep();
        ExpressionLerp(start, target, t);
        co_yield NextFrame{};
    }
    // The hold is a separate routine so that this one can end; until then Express would drop other
    // requests.
    StartRoutine(RelaxLater());
}

Routine FaceExpressionHandler::RelaxLater() {
    co_yield WaitSeconds{HoldSeconds};
    Normal();
}

void FaceExpressionHandler::ExpressionLerp(ExpressionStr from, ExpressionStr to, float t) {
    SetBlendShapeWeight({LerpUnclamped(from.oo, to.oo, t), LerpUnclamped(from.angry, to.angry, t),
                         LerpUnclamped(from.happy, to.happy, t), LerpUnclamped(from.sad, to.sad, t)});
}

void FaceExpressionHandler::SetBlendShapeWeight(int index, float val) {
    face->SetBlendShapeWeight(index, val);
}

// The indices follow the field order of ExpressionStr, on which the brace lists in BlendTo and
// ExpressionLerp also depend.
void FaceExpressionHandler::SetBlendShapeWeight(ExpressionStr expression) {
    SetBlendShapeWeight(0, expression.oo);
    SetBlendShapeWeight(1, expression.angry);
    SetBlendShapeWeight(2, expression.happy);
    SetBlendShapeWeight(3, expression.sad);
}

void FaceExpressionHandler::FaceSwell() {
    if (_leftSwell && _rightSwell) {
        return;
    }
    if (Random().Range(0, 100) > 50 && !_leftSwell) {
        _leftSwell = true;
        SetBlendShapeWeight(LeftSwellShape, FullWeight);
    } else if (!_rightSwell) {
        _rightSwell = true;
        SetBlendShapeWeight(RightSwellShape, FullWeight);
    }
    const std::array skins{normalTex, leftSwellTex, rightSwellTex, bothSwellTex};
    Material& material = face->OwnMaterial();
    // Left adds 1 and right adds 2, so the array order matters: right alone picks 2,
    // rightSwellTex, and both pick 3.
    material.texture = material.emissionTexture = skins[(_leftSwell ? 1 : 0) + (_rightSwell ? 2 : 0)];
}

void FaceExpressionHandler::EyesBlow() {
    if (eyes && !blinking.IsRunning()) {
        blinking = StartRoutine(Blink());
    }
}

Routine FaceExpressionHandler::Blink() {
    co_yield MoveEyelids(0.0f, FullWeight);
    co_yield WaitSeconds{eyesBlendTime};
    co_yield MoveEyelids(FullWeight, 0.0f);
}

Routine FaceExpressionHandler::MoveEyelids(float from, float to) {
    // The pace comes from blendTime; eyesBlendTime sets where t starts. From 0.1 with a step of
    // 0.4, closing first shows a weight of 50.
    for (float t = eyesBlendTime; t < 1.0f;) {
        t += BlendStep();
        eyes->SetBlendShapeWeight(EyelidShape, Lerp(from, to, t));
        co_yield NextFrame{};
    }
}

} // namespace Gravelhorn::Scripts
