#pragma once

#include "engine/math/Rotation.h"

#include <cstdint>
#include <random>

namespace engine {

/// A seedable source of random numbers that gives the same sequence on every platform. Purely visual effects own one,
/// so that drawing or not drawing never changes the course of a game.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 1) : bits(seed) {}

    /// 0..1, both ends included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    std::mt19937 bits;
};

/// The generator that all game logic shares, seeded by the `World`: `Random().Range(0, count)`.
RandomGenerator& Random();

} // namespace engine
