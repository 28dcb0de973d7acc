/*
 * Maps raw 32-bit Mersenne Twister output to numbers, points and rotations. How many draws a
 * method takes, and in which order, shapes the whole sequence: changing either shifts the results
 * of later calls on that generator.
 */
#include "engine/math/Random.h"

#include "engine/base/RunState.h"

namespace engine {

// The standard distributions differ between libraries, so the bits are mapped here.

float RandomGenerator::Value() {
    // Keeps the top 24 bits, as many as a float holds exactly, so the largest draw gives exactly
    // 1.
    return static_cast<float>(bits() >> 8) / static_cast<float>(0xffffff);
}

float RandomGenerator::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) {
        // An empty range takes no draw.
        return min;
    }
    // Widened to 64 bits because the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the draw down by 2^32: for 0 to 6, a draw of 0x80000000 gives 3, and the largest
    // gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>(bits() * span >> 32));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Pi);
    // The square root evens out the density; a plain radius would crowd points at the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    // Slices of equal height cover equal areas of a sphere, so an even height gives an even
    // spread.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Pi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomGenerator::InsideUnitSphere() {
    // Drawn in its own statement, as C++ leaves the order of operands open.
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Quat RandomGenerator::Rotation() {
    const Quat aim = LookRotation(OnUnitSphere());
    return aim * AngleAxis(Range(0.0f, 360.0f), Axis::Forward);
}

RandomGenerator& Random() {
    return Service<RandomGenerator>();
}

} // namespace engine
