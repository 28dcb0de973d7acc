#pragma once

#include "interface/crosshairs/PaintedPresets.h"

namespace TarnwickFPSRuntime::UIModules::IMGUI::Crosshair {

using UIModules::CrosshairSpread;
using UIModules::CrosshairState;

/// A crosshair that paints itself each frame, under the interface, and needs no canvas.
class Crosshair : public CrosshairOf<CrosshairPreset> {
public:
    using FireEvent = CoreModules::CallbackEvent<CrosshairSpread>;

    static void Describe(engine::TypeBuilder<Crosshair>& type);

    // Each opens its marker fully. A kill hides the hit marker.
    void ShowHitEffect();
    void ShowKillEffect();

    CrosshairSpread GetHitSpread() const { return hitSpread; }
    void SetHitSpread(CrosshairSpread value) { hitSpread = value; }
    CrosshairSpread GetKillSpread() const { return killSpread; }
    void SetKillSpread(CrosshairSpread value) { killSpread = value; }

protected:
    void OnLateUpdate() override;

    void OnBasePresetGUI() override;
    void OnHitPresetGUI() override;
    void OnKillPresetGUI() override;

private:
    // How far each marker opens, and how fast it closes.
    CrosshairSpread hitSpread;
    CrosshairSpread killSpread;
};

} // namespace TarnwickFPSRuntime::UIModules::IMGUI::Crosshair
