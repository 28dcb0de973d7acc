/*
 * Makes the interface classes known by name through one call per group, beginning with the weapon
 * layer beneath.
 */
#include "interface/InterfaceTypes.h"

#include "interface/buttons/ButtonTypes.h"
#include "interface/canvases/CanvasTypes.h"
#include "interface/crosshairs/CrosshairTypes.h"
#include "interface/effects/EffectTypes.h"
#include "interface/hud/HudTypes.h"
#include "interface/notices/NoticeTypes.h"
#include "interface/rebinding/RebindingTypes.h"
#include "interface/settings/SettingsTypes.h"
#include "interface/transitions/TransitionTypes.h"
#include "weapons/WeaponTypes.h"

namespace TarnwickFPSRuntime::UIModules {

// Classes are reached only through their group's function, so a new group needs its own call here
// or its classes stay unknown by name.
void RegisterInterfaceTypes() {
    WeaponModules::RegisterWeaponTypes();
    SystemModules::Settings::RegisterSettingsTypes();
    SystemModules::Settings::RegisterRebindingTypes();
    RegisterTransitionTypes();
    RegisterCanvasTypes();
    RegisterButtonTypes();
    RegisterNoticeTypes();
    RegisterEffectTypes();
    RegisterHudTypes();
    RegisterCrosshairTypes();
}

} // namespace TarnwickFPSRuntime::UIModules
