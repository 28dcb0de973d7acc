/*
 * Registers the concrete components of the heads-up display with the engine in one function.
 */
#include "interface/hud/HudTypes.h"

#include "interface/hud/AmmoReaders.h"
#include "interface/hud/DamageEffect.h"
#include "interface/hud/HealthReaders.h"
#include "interface/hud/InteractiveObjectUISwitcher.h"
#include "interface/hud/LongPressImageFill.h"
#include "interface/hud/WeaponReaders.h"

namespace TarnwickFPSRuntime::UIModules {

// A new display component has to join one of these lists to be registered here. The reader
// templates and widget bases are not listed themselves, only the final or directly usable classes
// built on them.
void RegisterHudTypes() {
    using namespace UIElements::HUD;
    engine::RegisterTypes<BulletCountReceiver, MaxBulletCountReceiver, AmmoSliderDrawer, ClipCountReceiver,
                          MaxClipCountReceiver, ClipSliderDrawer>();
    engine::RegisterTypes<FireModeReceiver, WeaponImageReceiver, WeaponNameReceiver, WeaponTypeReceiver>();
    engine::RegisterTypes<HealthPointsReceiver, HealthSlider, DamageEffect>();
    engine::RegisterTypes<InteractiveObjectUISwitcher, LongPressImageFill>();
}

} // namespace TarnwickFPSRuntime::UIModules
