/*
 * Sways a weapon by the look input, and prepares the effects that data lists. The system's update
 * reaches the sway's OnUpdate, which reads the input afresh and eases the hinge toward a new
 * target. Without input that target is zero, so the weapon settles back to rest.
 */
#include "weapons/motion/WeaponEffectsSystem.h"

#include "engine/types/MenuAttributes.h"
#include "weapons/motion/Hinges.h"
#include "weapons/motion/LookInput.h"

#include <glm/common.hpp>

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

void WeaponEffect::Describe(TypeBuilder<WeaponEffect>& type) {
    type.Field("hinge", &WeaponEffect::hinge);
}

void WeaponSwayEffect::Describe(TypeBuilder<WeaponSwayEffect>& type) {
    type.Base<WeaponEffect>()
        .With(WeaponEffectMenu("Weapon Sway", "Transformation/Weapon Sway"))
        .Field("positionAmount", &WeaponSwayEffect::positionAmount)
        .Field("positionSmooth", &WeaponSwayEffect::positionSmooth)
        .Field("rotationAmount", &WeaponSwayEffect::rotationAmount)
        .Field("rotationSmooth", &WeaponSwayEffect::rotationSmooth)
        .Field("invert", &WeaponSwayEffect::invert);
}

void WeaponSwayEffect::OnUpdate() {
    // With the default signs, a look of (0.5, 2) becomes (-0.5, 1): the first axis is flipped, the
    // second cut to the limit.
    const Vec2 look = glm::clamp(ReadLookInput() * invert, -1.0f, 1.0f);
    EasePosition(*GetHinge(), Vec3(look * positionAmount, 0.0f), positionSmooth);
    // The axes cross over, since vertical look turns about x and horizontal look about y. The
    // example above gives (5, -2.5, 0).
    EaseRotation(*GetHinge(), {look.y * rotationAmount.y, look.x * rotationAmount.x, 0.0f}, rotationSmooth);
}

void WeaponEffectsSystem::Describe(TypeBuilder<WeaponEffectsSystem>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Other/Weapon Effects System (Deprecated)"))
        .Field("effects", &WeaponEffectsSystem::effects);
}

void WeaponEffectsSystem::OnCreate() {
    // The other hooks call every entry without a null check, so nulls must go first.
    std::erase(effects, nullptr);
    for (const std::unique_ptr<WeaponEffect>& effect : effects) {
        effect->Initialize(GetTransform());
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules
