#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::WeaponModules::EffectSystem {

/// A small motion of a weapon, listed in data or added by code. It makes the hinge that it turns, below the weapon or
/// the camera. Its hooks follow those of its system.
class Effect : public engine::Object {
public:
    virtual void Initialize(engine::Transform& /*weapon*/) {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// Every frame.
    virtual void OnAnimationUpdate() = 0;
    virtual void OnDisable() {}
    /// It is being taken out of its system, and hears of nothing afterwards.
    virtual void OnRemove() {}
    virtual void OnDestroy() {}
};

/// Runs a weapon's effects, in order.
class WeaponEffectSystem final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<WeaponEffectSystem>& type);

    /// Initialises, enables and starts the effect, and then appends it.
    void AddEffect(std::shared_ptr<Effect> effect);
    // These do nothing for an effect or an index that is not in the list. The effect's hinge stays.
    void RemoveEffect(const std::shared_ptr<Effect>& effect);
    void RemoveEffect(int index);

private:
    void OnCreate() override;
    void OnEnable() override { ForEachEffect(&Effect::OnEnable); }
    void OnStart() override { ForEachEffect(&Effect::Start); }
    void OnUpdate() override { ForEachEffect(&Effect::OnAnimationUpdate); }
    void OnDisable() override { ForEachEffect(&Effect::OnDisable); }
    void OnDestroy() override { ForEachEffect(&Effect::OnDestroy); }
    void ForEachEffect(const std::function<void(Effect&)>& hook);

    std::vector<std::shared_ptr<Effect>> effects;
};

} // namespace TarnwickFPSRuntime::WeaponModules::EffectSystem
