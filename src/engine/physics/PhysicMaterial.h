#pragma once

#include "engine/Engine.h"

namespace engine {

/// How the values of two touching surfaces become one. Where the two differ, the later member wins.
enum class Combine { Average, Minimum, Multiply, Maximum };
inline EnumNames NamesOf(Combine) {
    return "Average Minimum Multiply Maximum";
}

/// How a surface rubs and bounces. Its identity also names the surface, for footsteps and decals.
class PhysicMaterial final : public Asset {
public:
    static void Describe(TypeBuilder<PhysicMaterial>& type);

    float FrictionWith(const PhysicMaterial& other, bool sliding) const;
    float BounceWith(const PhysicMaterial& other) const;

    float staticFriction = 0.6f;
    float dynamicFriction = 0.6f;
    float bounciness = 0.0f; ///< The share of its speed that an impact gives back, 0..1.
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
};

} // namespace engine
