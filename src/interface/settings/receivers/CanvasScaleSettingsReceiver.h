/*
 * Lets a stored number scale the interface through the canvas's reference size, using
 * FloatReceiver to check the number before it is applied.
 */
#pragma once

#include "engine/ui/Canvas.h"
#include "interface/settings/receivers/FloatReceiver.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// Multiplies a canvas's reference size by `amplifier` plus the value, so a larger value makes the interface smaller.
class CanvasScaleSettingsReceiver final : public FloatReceiver {
public:
    static void Describe(engine::TypeBuilder<CanvasScaleSettingsReceiver>& type) {
        using Self = CanvasScaleSettingsReceiver;
        type.Base<SettingsReceiver>()
            .Field("canvasScaler", &Self::canvasScaler)
            .Field("referenceResolution", &Self::referenceResolution)
            .Field("amplifier", &Self::amplifier)
            .Field("defaultValue", &Self::defaultValue);
    }

    CanvasScaleSettingsReceiver() : FloatReceiver(1.0f) {}

private:
    // A sum of 0 or less would give an empty or negative reference size. With the initial
    // amplifier of 0.35, values must be above -0.35.
    bool Accepts(float value) const override { return amplifier + value > 0.0f; }
    // The default value of 1 gives a factor of 1.35, so a reference width of 1000 becomes 1350.
    void Apply(float value) override { canvasScaler->SetReferenceSize(referenceResolution * (amplifier + value)); }

    engine::Ref<engine::Canvas> canvasScaler;
    engine::Vec2 referenceResolution;
    float amplifier = 0.35f;
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings
