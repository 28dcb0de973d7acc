/*
 * Turns a stored list of components on or off together; the enabling and disabling calls in the
 * header both end in the one loop here.
 */
#include "weapons/animation/EquippableObjectAnimationSystem.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void EquippableObjectAnimationSystem::Describe(TypeBuilder<EquippableObjectAnimationSystem>& type) {
    type.Field("behaviours", &EquippableObjectAnimationSystem::behaviours)
        .Method("EnableBehaviours", &EquippableObjectAnimationSystem::EnableBehaviours)
        .Method("DisableBehaviours", &EquippableObjectAnimationSystem::DisableBehaviours);
}

void EquippableObjectAnimationSystem::SwitchBehaviours(bool on) {
    for (const Ref<Component>& behaviour : behaviours) {
        // An empty entry is skipped, and the entries after it are still switched.
        if (behaviour) {
            behaviour->SetEnabled(on);
        }
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
