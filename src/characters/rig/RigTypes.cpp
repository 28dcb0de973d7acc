#include "characters/rig/RigTypes.h"

#include "characters/rig/AnimatorHelpers.h"
#include "characters/rig/BodyIK.h"
#include "characters/rig/CharacterIKSystem.h"
#include "characters/rig/FootIK.h"
#include "characters/rig/HandsIK.h"
#include "characters/rig/RemoteBody.h"
#include "characters/rig/RemoteBodyRagdoll.h"
#include "characters/rig/WeaponIK.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void RegisterRigTypes() {
    RegisterTypes<FootIK, HandsIK, BodyIK, CharacterIKSystem, WeaponIK>();
    RegisterTypes<RemoteBody, RemoteBodyRagdoll>();
    RegisterTypes<UpdateParameter, AnimatorEventDisabler>();
}

} // namespace TarnwickFPSRuntime::SystemModules
