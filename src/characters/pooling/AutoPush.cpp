#include "characters/pooling/AutoPush.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void AutoPush::Describe(TypeBuilder<AutoPush>& type) {
    type.Field("delay", &AutoPush::delay);
}

Routine AutoPush::PushLater() {
    co_yield WaitSeconds{delay};
    poolObject->Push();
}

} // namespace TarnwickFPSRuntime::SystemModules
