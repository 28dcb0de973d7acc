/*
 * Works out percentages, angles, means, nearest points and random draws. The point helpers exist
 * for vectors and for transforms; both kinds share one template, which reads a position through
 * the matching PositionOf. Nothing is kept between calls, but the random helpers advance the
 * game's generator.
 */
#include "core/utilities/Math.h"

#include <algorithm>

using namespace engine;

namespace TarnwickFPSRuntime::CoreModules::Math {

namespace {

constexpr float FullTurn = 360.0f;
constexpr float HalfTurn = 180.0f;
constexpr int MaxDraws = 1000;

Vec3 PositionOf(Vec3 point) {
    return point;
}

// Dereferences without a check, so the spans of transforms must hold no empty reference.
Vec3 PositionOf(const Ref<Transform>& transform) {
    return transform->Position();
}

template <class T>
Vec3 Mean(std::span<const T> points) {
    Vec3 sum;
    for (const T& point : points) {
        sum += PositionOf(point);
    }
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

template <class T>
T Nearest(Vec3 center, std::span<const T> points) {
    const auto nearest =
        std::ranges::min_element(points, {}, [&](const T& point) { return Distance(center, PositionOf(point)); });
    return nearest != points.end() ? *nearest : T{};
}

// Adds or takes one turn at most: 270 gives -90, but 600 gives 240. Exactly 180 or -180 stays.
float StepTowardsHalfTurn(float angle) {
    return angle > HalfTurn ? angle - FullTurn : angle < -HalfTurn ? angle + FullTurn : angle;
}

} // namespace

float GetPersent(float value, float maxValue) {
    return maxValue != 0.0f ? 100.0f / maxValue * value : 0.0f;
}

int GetPersent(int value, int maxValue) {
    if (maxValue == 0) {
        throw std::domain_error("There is no percentage of 0.");
    }
    // In double precision a quotient that ends in exactly one half is exact, which in single precision it may not be.
    const double percent = std::nearbyint(100.0 * value / maxValue);
    // Checked before the cast, because converting a double that doesn't fit is undefined.
    if (percent < std::numeric_limits<int>::min() || percent > std::numeric_limits<int>::max()) {
        throw std::overflow_error("The percentage does not fit into an integer.");
    }
    return static_cast<int>(percent);
}

float AllocatePart(float value, float part) {
    // With a part of 4, 0.37 becomes 1.48, rounds to 1 and gives 0.25.
    return part != 0.0f ? Round(value * part) / part : value;
}

float ClampAngle(float angle, float min, float max) {
    // Infinity is kept out because its remainder would be NaN; it goes straight to the clamp.
    if (std::isfinite(angle) && std::abs(angle) > FullTurn) {
        const float rest = std::fmod(angle, FullTurn);
        // Whole turns end at a full turn with their sign, not at 0: 750 gives 30, but 720 gives
        // 360.
        angle = rest != 0.0f ? rest : std::copysign(FullTurn, angle);
    }
    return engine::Clamp(angle, min, max);
}

Vec3 NormalizeAngle(Vec3 eulerAngle) {
    return {StepTowardsHalfTurn(eulerAngle.x), StepTowardsHalfTurn(eulerAngle.y), StepTowardsHalfTurn(eulerAngle.z)};
}

Quat ClampRotation(Quat q, float min, float max) {
    if (q.w == 0.0f) {
        return q;
    }
    // x / w is the tangent of half the pitch. A ratio of 1 means 90 degrees; clamped to 60, x
    // becomes tan 30, about 0.577. Dividing y and z by w as well keeps them in proportion to the
    // new w of 1.
    const float pitch = engine::Clamp(2.0f * RadToDeg * std::atan(q.x / q.w), min, max);
    return {1.0f, std::tan(0.5f * DegToRad * pitch), q.y / q.w, q.z / q.w};
}

Vec3 CenterOfVectors(Points points) {
    return Mean(points);
}

Vec3 CenterOfVectors(Transforms points) {
    return Mean(points);
}

Vec3 HorizontalCenterOfVectors(Points points) {
    return Flattened(Mean(points));
}

Vec3 HorizontalCenterOfVectors(Transforms points) {
    return Flattened(Mean(points));
}

Vec3 GetNearestVector(Vec3 center, Points vectors) {
    return Nearest(center, vectors);
}

Ref<Transform> GetNearestTransform(Vec3 center, Transforms transforms) {
    return Nearest(center, transforms);
}

Vec3 RandomPositionInCircle(Vec3 center, float radius) {
    const Vec2 offset = Random().InsideUnitCircle() * radius;
    return center + Vec3(offset.x, 0.0f, offset.y);
}

Vec3 RandomPositionInRectangle(Vec3 center, float length, float weight) {
    const float x = Random().Range(center.x - weight / 2.0f, center.x + weight / 2.0f);
    const float z = Random().Range(center.z - length / 2.0f, center.z + length / 2.0f);
    return {x, center.y, z};
}

float RandomValue(float value, float min, float max, float tollerance) {
    if (!(tollerance > 0.0f)) { // NaN included
        return value;
    }
    // If even this end is too close to the value, no draw can succeed and the loop is skipped: for
    // 2 in 0..10 with a tolerance of 9, the answer is 10 at once.
    const float farthest = std::abs(min - value) >= std::abs(max - value) ? min : max;
    for (int draws = 0; draws < MaxDraws && !Approximately(farthest, value, tollerance); ++draws) {
        const float draw = Random().Range(min, max);
        if (!Approximately(draw, value, tollerance)) {
            return draw;
        }
    }
    return farthest;
}

int RandomValue(int value, int min, int max) {
    // As max is excluded, a range of one number leaves no choice and would trap the loop below.
    // Testing max <= min first also keeps max - 1 from overflowing.
    if (max <= min || max - 1 == min) {
        return min;
    }
    int draw = value;
    while (draw == value) {
        draw = Random().Range(min, max);
    }
    return draw;
}

} // namespace TarnwickFPSRuntime::CoreModules::Math
