/*
 * Registers the rig's types with the engine in one call, both the current third-person bodies and
 * those of the older controller.
 */
#include "characters/rig/RigTypes.h"

#include "characters/rig/AnimatorHelpers.h"
#include "characters/rig/BodyIK.h"
#include "characters/rig/CharacterIKSystem.h"
#include "characters/rig/FootIK.h"
#include "characters/rig/HandsIK.h"
#include "characters/rig/WeaponIK.h"
#include "characters/rig/remote/LegacyRemoteBody.h"
#include "characters/rig/remote/RemoteBody.h"
#include "characters/rig/remote/RemoteBodyIK.h"
#include "characters/rig/remote/RemoteBodyRagdoll.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void RegisterRigTypes() {
    RegisterTypes<FootIK, HandsIK, BodyIK, CharacterIKSystem, WeaponIK>();
    RegisterTypes<RemoteBody, RemoteBodyRagdoll>();
    // The qualified name is needed: here a plain `RemoteBody` means the class in `SystemModules`,
    // which would then be registered twice and the older one not at all.
    RegisterTypes<TarnwickFPSRuntime::RemoteBody, RemoteBodyDuplicator, RemoteBodyIK>();
    RegisterTypes<UpdateParameter, AnimatorEventDisabler>();
}

} // namespace TarnwickFPSRuntime::SystemModules
