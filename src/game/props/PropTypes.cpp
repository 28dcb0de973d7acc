/*
 * Registers the prop components with the engine in one call.
 */
#include "game/props/PropTypes.h"

#include "game/props/FaceExpressionHandler.h"
#include "game/props/MaterialEffects.h"
#include "game/props/Motions.h"
#include "game/props/ParticleDisableHandler.h"
#include "game/props/Time_to_hide.h"
#include "game/props/Traps.h"

namespace Gravelhorn::Scripts {

void RegisterPropTypes() {
    // A new prop component needs an entry here. Trap has none: its constructor is protected, so it
    // exists just as the base of Fan and Spikes.
    engine::RegisterTypes<ChangeBasemap, ColorChange, FaceExpressionHandler, Fan, LeanPopIn, ParticleDisableHandler,
                          Rotator, Rotator_, Spikes, TextureOffset, Time_to_hide>();
}

} // namespace Gravelhorn::Scripts
