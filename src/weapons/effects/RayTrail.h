#pragma once

#include "characters/pooling/PoolObject.h"
#include "core/routines/CoroutineObject.h"

namespace engine {
class LineRenderer;
}

namespace TarnwickFPSRuntime::WeaponModules {

/// A tracer: a pooled line that fades out and then returns to the pool.
class RayTrail final : public SystemModules::PoolObject {
public:
    static void Describe(engine::TypeBuilder<RayTrail>& type);

    /// Shows the line in its authored colours and starts the fade, in place of one that is running.
    void Visualize(engine::Vec3 start, engine::Vec3 end, float fadeDuration, const engine::Curve& fadeCurve);
    void Visualize(engine::Vec3 start, engine::Vec3 end) { Visualize(start, end, duration, curve); }
    void Visualize(engine::Vec3 origin, engine::Vec3 direction, float range, float fadeDuration,
                   const engine::Curve& fadeCurve) {
        Visualize(origin, origin + direction * range, fadeDuration, fadeCurve);
    }
    void Visualize(engine::Vec3 origin, engine::Vec3 direction, float range) {
        Visualize(origin, direction, range, duration, curve);
    }

private:
    void OnCreate() override;
    engine::Routine Fade(float seconds, engine::Curve progress);

    float duration = 3.0f; ///< Seconds.
    /// How much of the colour that is left each frame takes away, over normalised time.
    engine::Curve curve = engine::Curve::EaseInOut(0, 0, 1, 1);

    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Color startColor;
    engine::Color endColor;
    CoreModules::CoroutineObject<float, engine::Curve> visualizeCoroutine{this};
};

} // namespace TarnwickFPSRuntime::WeaponModules
