#pragma once

#include "interface/crosshairs/ElementPresets.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::Crosshair {

using UIModules::CrosshairSpread;
using UIModules::CrosshairState;

/// A crosshair that moves elements of a canvas. Events open its hit and kill markers, which then close and vanish.
class Crosshair : public CrosshairOf<CrosshairPreset> {
public:
    using SpreadEvent = CoreModules::CallbackEvent<CrosshairSpread>;

    static void Describe(engine::TypeBuilder<Crosshair>& type);

    // Each moves its marker for one frame towards `target`; a large speed sets it. A kill hides the hit marker.
    void ShowHitEffect(CrosshairSpread target);
    void ShowKillEffect(CrosshairSpread target);

    float GetHitHideSpeed() const { return hitHideSpeed; }
    void SetHitHideSpeed(float value) { hitHideSpeed = value; }
    float GetKillHideSpeed() const { return killHideSpeed; }
    void SetKillHideSpeed(float value) { killHideSpeed = value; }

protected:
    void OnCreate() override;
    void OnUpdate() override { RunSteps(); }

    void OnBasePresetGUI() override;
    void OnHitPresetGUI() override;
    void OnKillPresetGUI() override;

private:
    SpreadEvent hitEvent;
    float hitHideSpeed = 0.0f;
    SpreadEvent killEvent;
    float killHideSpeed = 0.0f;
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::Crosshair
