/*
 * Works out a bullet's damage under the global multiplier and, for shotgun cartridges, a random
 * direction for each pellet.
 */
#include "weapons/bullets/BulletItem.h"

#include "characters/surfaces/DecalMapping.h"
#include "weapons/WeaponUtilities.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

void BulletItem::Describe(TypeBuilder<BulletItem>& type) {
    type.Base<BaseItem>()
        .Field("damage", &BulletItem::damage)
        .Field("rangeModifier", &BulletItem::rangeModifier)
        .Field("impactImpulse", &BulletItem::impactImpulse)
        .Field("decalMapping", &BulletItem::decalMapping);
}

float BulletItem::GetDamage() const {
    // The multiplier is read on each call, so a change reaches bullets already in flight. Damage
    // 60 at 1.5 gives 90, of which a cartridge of six pellets answers 15 for each.
    return damage * *WeaponUtilities::DamageMultiplier;
}

void ShotgunBulletItem::Describe(TypeBuilder<ShotgunBulletItem>& type) {
    type.Base<BulletItem>()
        .Field("pelletsNumber", &ShotgunBulletItem::pelletsNumber)
        .Field("pelletsVariance", &ShotgunBulletItem::pelletsVariance);
}

Ref<ShotgunBulletItem> ShotgunBulletItem::For(const Component& shotgun, Ref<BulletItem> item) {
    const Ref<ShotgunBulletItem> cartridge = item.As<ShotgunBulletItem>();
    // The caller may pass the null result on to Scatter, which then fires once along the aim.
    if (!cartridge) {
        Log::Warning("{} has no ShotgunBulletItem, so it fires single bullets.", shotgun.DebugName());
    }
    return cartridge;
}

Vec3 ShotgunBulletItem::GenerateVariance(Vec3 target) const {
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis has its own draw: with the default limits, an aim of (0, 0, 1) ends with z
        // between 0.9 and 1.1.
        target[axis] += gaussianDistribution->Next(0.0f, 1.0f, pelletsVariance.x, pelletsVariance.y);
    }
    return target;
}

} // namespace TarnwickFPSRuntime::WeaponModules
