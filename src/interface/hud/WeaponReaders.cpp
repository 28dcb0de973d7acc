/*
 * Writes one of four configurable texts in each late update, chosen by the weapon's active fire
 * mode.
 */
#include "interface/hud/WeaponReaders.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements::HUD {

void FireModeReceiver::Describe(TypeBuilder<FireModeReceiver>& type) {
    // Describing the base as well brings in its requirement of a text on the same object.
    type.Base<TextReader>()
        .Field("mute", &FireModeReceiver::mute)
        .Field("single", &FireModeReceiver::single)
        .Field("queue", &FireModeReceiver::queue)
        .Field("free", &FireModeReceiver::free)
        .Field("shootingSystem", &FireModeReceiver::shootingSystem);
}

void FireModeReceiver::OnLateUpdate() {
    using enum WeaponModules::FireMode;
    switch (shootingSystem->GetActiveFireMode()) {
    case Mute: textComponent->SetText(mute); break;
    case Single: textComponent->SetText(single); break;
    case Queue: textComponent->SetText(queue); break;
    // Inside this class `free` is the member string, which hides the C library function of that
    // name.
    case Free: textComponent->SetText(free); break;
    default: break;
    }
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements::HUD
