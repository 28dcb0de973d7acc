/*
 * Merges the friction or bounce of two touching surfaces into one number. The two may name
 * different modes; the greater enum value wins, so the result is the same whichever material is
 * asked.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {
namespace {

float Combined(float a, float b, Combine mode) {
    switch (mode) {
    case Combine::Minimum: return std::min(a, b);
    case Combine::Multiply: return a * b;
    case Combine::Maximum: return std::max(a, b);
    default: return (a + b) * 0.5f;
    }
}

} // namespace

void PhysicMaterial::Describe(TypeBuilder<PhysicMaterial>& type) {
    type.Field("staticFriction", &PhysicMaterial::staticFriction)
        .Field("dynamicFriction", &PhysicMaterial::dynamicFriction)
        .Field("bounciness", &PhysicMaterial::bounciness)
        .Field("frictionCombine", &PhysicMaterial::frictionCombine)
        .Field("bounceCombine", &PhysicMaterial::bounceCombine);
}

float PhysicMaterial::FrictionWith(const PhysicMaterial& other, bool sliding) const {
    const auto friction = sliding ? &PhysicMaterial::dynamicFriction : &PhysicMaterial::staticFriction;
    // Relies on the order of `Combine`: with Average on 0.2 and Maximum on 0.8, Maximum wins and
    // gives 0.8 rather than 0.5.
    return Combined(this->*friction, other.*friction, std::max(frictionCombine, other.frictionCombine));
}

float PhysicMaterial::BounceWith(const PhysicMaterial& other) const {
    return Combined(bounciness, other.bounciness, std::max(bounceCombine, other.bounceCombine));
}

} // namespace engine
