#pragma once

#include "interface/settings/SettingsComponent.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// A receiver of a slider's value, which must be stored as a float. One that makes no sense is logged and not applied.
class FloatReceiver : public SettingsReceiver {
public:
    void OnLoad(const SettingValue& value) final {
        if (const float number = Exactly<float>(value); std::isfinite(number) && Accepts(number)) {
            Apply(number);
        } else {
            Refuse(value);
        }
    }
    SettingValue GetDefaultValue() const final { return defaultValue; }

protected:
    explicit FloatReceiver(float defaultValue) : defaultValue(defaultValue) {}

    virtual bool Accepts(float /*value*/) const { return true; }
    virtual void Apply(float value) = 0;

    float defaultValue; ///< Each subclass describes it, since they name it differently.
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings
