#pragma once

#include "engine/Engine.h"

#include <algorithm>

namespace TarnwickFPSRuntime::WeaponModules {

/// Says where a `WeaponEffect` belongs in a menu of effects.
struct WeaponEffectMenu final : engine::Attribute {
    WeaponEffectMenu(std::string name, std::string path) : Name(std::move(name)), Path(std::move(path)) {}

    std::string Name;
    std::string Path;
};

/// A motion on a hinge that data supplies. Its hooks follow those of its system.
class WeaponEffect : public engine::Object {
public:
    static void Describe(engine::TypeBuilder<WeaponEffect>& type);

    virtual void Initialize(engine::Transform& /*weapon*/) {}
    virtual void OnUpdate() = 0;
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    engine::Ref<engine::Transform> GetHinge() const { return hinge; }
    void SetHinge(engine::Ref<engine::Transform> value) { hinge = value; }

private:
    engine::Ref<engine::Transform> hinge;
};

/// Leans the weapon by the look input, of which it counts at most -1..1.
class WeaponSwayEffect final : public WeaponEffect {
public:
    static void Describe(engine::TypeBuilder<WeaponSwayEffect>& type);

    void OnUpdate() override;

private:
    engine::Vec2 positionAmount{0.1f, 0.05f}; ///< Metres, at full input.
    float positionSmooth = 3.0f;              ///< How fast it follows, per second.
    engine::Vec2 rotationAmount{5.0f, 5.0f};  ///< Degrees of yaw and pitch, at full input.
    float rotationSmooth = 7.5f;
    engine::Vec2 invert{-1.0f, 1.0f}; ///< The sign of each look axis.
};

/// Runs a fixed list of `WeaponEffect`s, in order. Weapon Effects System is deprecated. New weapons use
/// `EffectSystem::WeaponEffectSystem`, whose effects make their own hinges.
class WeaponEffectsSystem final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<WeaponEffectsSystem>& type);

private:
    void OnCreate() override;
    void OnEnable() override { std::ranges::for_each(effects, &WeaponEffect::OnEnable); }
    void OnUpdate() override { std::ranges::for_each(effects, &WeaponEffect::OnUpdate); }
    void OnDisable() override { std::ranges::for_each(effects, &WeaponEffect::OnDisable); }

    std::vector<std::unique_ptr<WeaponEffect>> effects;
};

} // namespace TarnwickFPSRuntime::WeaponModules
