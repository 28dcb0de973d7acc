#pragma once

#include "engine/Engine.h"

namespace engine {
class MeshRenderer;
class Texture;
} // namespace engine

namespace Gravelhorn::Scripts {

/// Drives a face's blend shapes: 0 to 3 make its expression, and 4 and 5 swell its left and right side.
class FaceExpressionHandler final : public engine::Component {
public:
    /// The weights, 0..100, of the shapes 0 to 3.
    struct ExpressionStr {
        static void Describe(engine::TypeBuilder<ExpressionStr>& type);

        float oo = 0.0f;
        float angry = 0.0f;
        float happy = 0.0f;
        float sad = 0.0f;
    };

    static void Describe(engine::TypeBuilder<FaceExpressionHandler>& type);

    // Each blends to an expression, unless a blend is under way. Two seconds later the face relaxes.
    void Normal() { Express(normal); }
    void Angry() { Express(angry); }
    void Happy() { Express(happy); }
    void Sad() { Express(sad); }

    /// Swells one side, by chance the left, until both are swollen.
    void FaceSwell();
    /// Blinks, if it has eyes.
    void EyesBlow();

    void SetBlendShapeWeight(int index, float val);
    void SetBlendShapeWeight(ExpressionStr expression);
    /// Shows a mix of two expressions. `t` is not clamped.
    void ExpressionLerp(ExpressionStr from, ExpressionStr to, float t);

private:
    void Express(ExpressionStr expression);
    engine::Routine BlendTo(ExpressionStr target);
    engine::Routine RelaxLater();
    engine::Routine Blink();
    engine::Routine MoveEyelids(float from, float to);
    /// The share of a blend that this frame covers.
    float BlendStep() const;

    float blendTime = 0.05f;
    engine::Ref<engine::MeshRenderer> face;
    engine::Ref<engine::MeshRenderer> eyes; ///< Its shape 1 closes them.
    ExpressionStr normal;
    ExpressionStr angry{.angry = 100.0f};
    ExpressionStr happy{.happy = 100.0f};
    ExpressionStr sad{.sad = 100.0f};
    engine::Ref<engine::Texture> normalTex;
    engine::Ref<engine::Texture> rightSwellTex;
    engine::Ref<engine::Texture> leftSwellTex;
    engine::Ref<engine::Texture> bothSwellTex;
    float eyesBlendTime =
        0.1f; ///< Seconds that the eyes stay shut, and the share of each lid movement that is skipped.

    bool _leftSwell = false;
    bool _rightSwell = false;
    engine::RoutineHandle blending;
    engine::RoutineHandle blinking;
};

} // namespace Gravelhorn::Scripts
