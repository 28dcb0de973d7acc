#include "interface/crosshairs/CrosshairTypes.h"

#include "engine/frame/World.h"
#include "interface/crosshairs/ElementCrosshair.h"
#include "interface/crosshairs/PaintedCrosshair.h"

namespace TarnwickFPSRuntime::UIModules {

void RegisterCrosshairTypes() {
    namespace Elements = UIElements::Crosshair;
    namespace Painted = IMGUI::Crosshair;
    engine::RegisterTypes<Elements::Crosshair, Elements::GunCrosshairPreset, Elements::ShotgunCrosshairPreset>();
    engine::RegisterTypes<Painted::Crosshair, Painted::GunCrosshairPreset, Painted::ShotgunCrosshairPreset>();
    // Overlays are drawn in order of subscription, and menus must cover a painted crosshair.
    engine::World::AddStartUpHook([] { engine::Service<Painted::CrosshairPainter>(); });
}

} // namespace TarnwickFPSRuntime::UIModules
