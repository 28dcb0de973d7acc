/*
 * Draws a line between two points, fades both its ends to clear and then returns the object to its
 * pool. The fade overwrites the renderer's colours, so the authored ones are copied at creation
 * and put back at the start of every showing.
 */
#include "weapons/effects/RayTrail.h"

#include "characters/controllers/Transitions.h"
#include "engine/effects/Ribbon.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

void RayTrail::Describe(TypeBuilder<RayTrail>& type) {
    type.Base<PoolObject>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Other/Ray Trail"))
        .Requires<LineRenderer>()
        .Field("duration", &RayTrail::duration)
        .Field("curve", &RayTrail::curve);
}

void RayTrail::OnCreate() {
    PoolObject::OnCreate();
    lineRenderer = GetComponent<LineRenderer>();
    startColor = lineRenderer->startColor;
    endColor = lineRenderer->endColor;
}

void RayTrail::Visualize(Vec3 start, Vec3 end, float fadeDuration, const Curve& fadeCurve) {
    lineRenderer->SetEnds(start, end);
    lineRenderer->startColor = startColor;
    lineRenderer->endColor = endColor;
    visualizeCoroutine.Start(&RayTrail::Fade, fadeDuration, fadeCurve, true);
}

Routine RayTrail::Fade(float seconds, Curve progress) {
    float time = 0.0f;
    while (time < 1.0f) {
        time = SystemModules::AdvanceTransition(time, seconds);
        const float share = progress.Evaluate(time);
        // The blend starts from the colour left by the frame before, so the shares compound: two
        // frames with a share of 0.5 leave a quarter of the colour, not nothing.
        lineRenderer->startColor = Lerp(lineRenderer->startColor, Color::Clear, share);
        lineRenderer->endColor = Lerp(lineRenderer->endColor, Color::Clear, share);
        co_yield NextFrame{};
    }
    Push();
}

} // namespace TarnwickFPSRuntime::WeaponModules
