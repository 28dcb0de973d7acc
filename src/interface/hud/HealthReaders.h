#pragma once

#include "characters/health/ObjectHealth.h"
#include "interface/hud/Readers.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::HUD {

/// Reads a health.
template <class Reader>
class HealthReader : public Reader {
public:
    using Health = SystemModules::ObjectHealth;

    static void Describe(engine::TypeBuilder<HealthReader>& type) {
        type.template Base<Reader>()
            .Field("reference", &HealthReader::reference)
            .Method("FindHealthComponent", &HealthReader::FindHealthComponent);
    }

    /// Without a reference, takes the nearest health above its object, or else the first below it.
    void FindHealthComponent() {
        if (!reference) {
            const engine::Ref<Health> above = this->template GetComponentInParent<Health>();
            reference = above ? above : this->template GetComponentInChildren<Health>();
        }
    }

    engine::Ref<Health> GetHealthReference() const { return reference; }
    void SetHealthReference(engine::Ref<Health> value) { reference = value; }

protected:
    engine::Ref<Health> reference;
};

/// Writes the health as a number, whenever it has changed.
class HealthPointsReceiver final : public HealthReader<TextReader> {
public:
    /// `Present` is per cent of the maximum.
    enum class DisplayType { Points, Present };
    friend engine::EnumNames NamesOf(DisplayType) { return "Points Present"; }

    static void Describe(engine::TypeBuilder<HealthPointsReceiver>& type);

    DisplayType GetDisplayType() const { return display; }
    void SetDisplayType(DisplayType value) { display = value; }

private:
    void OnLateUpdate() override;

    DisplayType display = DisplayType::Points;
    float lastHealth = 0.0f; ///< So a health that starts at 0 leaves the text's own words.
};

class HealthSlider final : public HealthReader<GaugeReader> {
    void OnLateUpdate() override { ShowShare(reference->GetHealth(), reference->GetMaxHealth()); }
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::HUD
