/*
 * Starts a routine on enabling that waits for the set time and then deactivates the whole object,
 * not just this component.
 */
#include "game/props/Time_to_hide.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void Time_to_hide::Describe(TypeBuilder<Time_to_hide>& type) {
    type.Field("time", &Time_to_hide::time);
}

void Time_to_hide::OnEnable() {
    StartRoutine(HideLater());
}

Routine Time_to_hide::HideLater() {
    co_yield WaitSeconds{time};
    GetObject().SetActive(false);
}

} // namespace Gravelhorn::Scripts
