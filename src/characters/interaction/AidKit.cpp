/*
 * Heals the user that takes the kit, through the `ObjectHealth` on the activator itself;
 * `LootObject` calls `OnLoot` and disposes of the kit when it returns true.
 */
#include "characters/interaction/AidKit.h"

#include "characters/health/ObjectHealth.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void AidKit::Describe(TypeBuilder<AidKit>& type) {
    type.Base<LootObject>().Field("healthPoint", &AidKit::healthPoint);
}

void AidKit::CalculateMessageCode(Activator other, int& messageCode) {
    const auto health = other->GetComponent<ObjectHealth>();
    const bool wounded = health && health->IsAlive() && health->GetHealth() < health->GetMaxHealth();
    messageCode = wounded ? CanTake : NothingToOffer;
}

bool AidKit::OnLoot(Activator other) {
    const auto health = other->GetComponent<ObjectHealth>();
    // Refusing the dead keeps the kit in the world and keeps `ApplyHealth` from reviving them.
    if (!health || !health->IsAlive()) {
        return false;
    }
    health->ApplyHealth(healthPoint);
    return true;
}

} // namespace TarnwickFPSRuntime::SystemModules
