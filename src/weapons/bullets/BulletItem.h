#pragma once

#include "core/utilities/GaussianDistribution.h"
#include "weapons/items/BaseItem.h"

namespace TarnwickFPSRuntime::SystemModules {
class DecalMapping;
}

namespace TarnwickFPSRuntime::WeaponModules {

class IBulletItem {
public:
    virtual ~IBulletItem() = default;
    virtual float GetDamage() const = 0;
};

/// What one shot does to the thing that it hits.
class BulletItem : public BaseItem, public IBulletItem {
public:
    static void Describe(engine::TypeBuilder<BulletItem>& type);

    /// Includes `WeaponUtilities::DamageMultiplier`.
    float GetDamage() const override;
    /// The damage after a flight of that many metres. Unless overridden, distance takes nothing off.
    virtual float GetDamageDropsoff(float /*distance*/) const { return GetDamage(); }
    virtual float GetRangeModifier() const { return rangeModifier; }
    virtual float GetImpactImpulse() const { return impactImpulse; }
    engine::Ref<SystemModules::DecalMapping> GetDecalMapping() const { return decalMapping; }

    void SetDamage(float value) { damage = value; }
    void SetRangeModifier(float value) { rangeModifier = value; }
    void SetImpactImpulse(float value) { impactImpulse = value; }
    void SetDecalMapping(engine::Ref<SystemModules::DecalMapping> value) { decalMapping = value; }

private:
    float damage = 0.0f;
    float rangeModifier = 0.0f; ///< For an override of `GetDamageDropsoff`.
    float impactImpulse = 0.0f; ///< Newton seconds.
    engine::Ref<SystemModules::DecalMapping> decalMapping;
};

/// A cartridge of pellets. Its damage and impulse are those of the whole shot, and it answers one pellet's share.
class ShotgunBulletItem final : public BulletItem {
public:
    static void Describe(engine::TypeBuilder<ShotgunBulletItem>& type);

    /// `item` as a cartridge. If it is none, a warning names the shotgun that it was meant for.
    static engine::Ref<ShotgunBulletItem> For(const engine::Component& shotgun, engine::Ref<BulletItem> item);

    /// Calls `fire` with the direction of each pellet; without a cartridge, once with `aim` itself.
    static void Scatter(engine::Ref<ShotgunBulletItem> cartridge, engine::Vec3 aim, auto fire) {
        const int pellets = cartridge ? cartridge->PelletCount() : 1;
        for (int pellet = 0; pellet < pellets; ++pellet) {
            fire(cartridge ? cartridge->GenerateVariance(aim) : aim);
        }
    }

    float GetDamage() const override { return BulletItem::GetDamage() / static_cast<float>(PelletCount()); }
    float GetImpactImpulse() const override {
        return BulletItem::GetImpactImpulse() / static_cast<float>(PelletCount());
    }
    /// `target` with a random offset on each axis; not normalised.
    engine::Vec3 GenerateVariance(engine::Vec3 target) const;

    int GetBallNumber() const { return pelletsNumber; }
    void SetBallNumber(int value) { pelletsNumber = value; }
    engine::Vec2 GetBallVariance() const { return pelletsVariance; }
    void SetBallVariance(engine::Vec2 value) { pelletsVariance = value; }

private:
    int PelletCount() const { return std::max(pelletsNumber, 1); }

    static inline engine::RunLong<CoreModules::GaussianDistribution> gaussianDistribution;

    int pelletsNumber = 6;
    engine::Vec2 pelletsVariance{-0.1f, 0.1f}; ///< The least and the greatest offset.
};

} // namespace TarnwickFPSRuntime::WeaponModules
