#pragma once

#include "characters/controllers/PlayerController.h"
#include "engine/rendering/MeshRenderer.h"

namespace TarnwickFPSRuntime::WeaponModules {

/// Fades a sight's reticle in and its plug out as the player zooms in, and the other way round as the zoom ends.
class SniperSight final : public engine::Component {
public:
    /// A colour whose alpha is faded, on the renderer's own copy of its material.
    struct RenderComponent {
        static void Describe(engine::TypeBuilder<RenderComponent>& type);

        void FadeTowards(float alpha, float progress) const;

        engine::Ref<engine::MeshRenderer> renderer;
        std::string colorProperty; ///< Empty for the main colour.
    };

    static void Describe(engine::TypeBuilder<SniperSight>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFOVChanged(float progress);

    std::vector<RenderComponent> sightComponents;
    std::vector<RenderComponent> plugComponents;

    engine::Ref<SystemModules::ControllerSystems::PlayerController> controller;
};

} // namespace TarnwickFPSRuntime::WeaponModules
