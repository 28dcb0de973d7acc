/*
 * Crossfades two groups of renderers with the camera's field of view. The camera reports the
 * progress of each change, and the handler picks the target alphas from the zoom state and moves
 * every renderer's colour towards them. Nothing is timed here: the pace is that of the camera.
 */
#include "weapons/sights/SniperSight.h"

#include "characters/cameras/PlayerCamera.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

void SniperSight::RenderComponent::Describe(TypeBuilder<RenderComponent>& type) {
    type.Field("renderer", &RenderComponent::renderer).Field("colorProperty", &RenderComponent::colorProperty);
}

void SniperSight::RenderComponent::FadeTowards(float alpha, float progress) const {
    if (!renderer) {
        return;
    }
    Material& material = renderer->OwnMaterial();
    const std::string_view property = colorProperty.empty() ? "_BaseColor" : std::string_view(colorProperty);
    const Color color = material.GetColor(property);
    // Only the alpha changes, and it starts from its present value: progress of 0.5 and then 1
    // takes it from 0 to 0.5 and then to 1. Progress of 1 lands on the target whatever came
    // before.
    material.SetColor(property, color.WithAlpha(Lerp(color.a, alpha, progress)));
}

void SniperSight::Describe(TypeBuilder<SniperSight>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Sight/Sniper Sight"))
        .Field("sightComponents", &SniperSight::sightComponents)
        .Field("plugComponents", &SniperSight::plugComponents);
}

void SniperSight::OnCreate() {
    controller = GetComponentInParent<SystemModules::ControllerSystems::PlayerController>();
    if (controller) {
        controller->GetPlayerCamera()->OnFOVProgressCallback.Add(this, &SniperSight::OnFOVChanged);
    }
}

// It follows the zoom while inactive too, so the subscription lasts for its whole life.
void SniperSight::OnDestroy() {
    if (controller) {
        // The camera may already be gone when the sight is destroyed, so it is checked apart from
        // the controller.
        if (const auto camera = controller->GetPlayerCamera()) {
            camera->OnFOVProgressCallback.Remove(this, &SniperSight::OnFOVChanged);
        }
    }
}

void SniperSight::OnFOVChanged(float progress) {
    // The progress runs the same way for both directions, so the zoom state decides which group
    // appears: sights at 1 and plugs at 0 during a zoom, the reverse after it.
    const float sightAlpha = controller->GetPlayerCamera()->IsZooming() ? 1.0f : 0.0f;
    for (const RenderComponent& sight : sightComponents) {
        sight.FadeTowards(sightAlpha, progress);
    }
    for (const RenderComponent& plug : plugComponents) {
        plug.FadeTowards(1.0f - sightAlpha, progress);
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules
