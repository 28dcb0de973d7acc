/*
 * Writes an object's health to a text, as points or per cent, and formats it again only when the
 * health differs from the last one written.
 */
#include "interface/hud/HealthReaders.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements::HUD {

void HealthPointsReceiver::Describe(TypeBuilder<HealthPointsReceiver>& type) {
    type.Base<HealthReader>().Field("display", &HealthPointsReceiver::display);
}

void HealthPointsReceiver::OnLateUpdate() {
    const float health = reference->GetHealth();
    if (health == lastHealth) {
        return;
    }
    const float maximum = reference->GetMaxHealth();
    // The check avoids a division by zero; 30 of 120 gives 25.
    const float percent = maximum != 0.0f ? 100.0f / maximum * health : 0.0f;
    // The g format drops trailing zeros, so 75 appears without a decimal point.
    Print("{:.{}g}", display == DisplayType::Points ? health : percent, GeneralDigits);
    lastHealth = health;
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements::HUD
