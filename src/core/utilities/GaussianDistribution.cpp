/*
 * Turns uniform draws into normal ones, two at a time, and builds the bounded draw on that. As one
 * of each pair is kept, every second plain draw takes nothing from the generator.
 */
#include "core/utilities/GaussianDistribution.h"

#include "engine/Engine.h"

using namespace engine;

namespace TarnwickFPSRuntime::CoreModules {

namespace {

/// Enough that a range which accepts one sample in fifty is as good as never clamped.
constexpr int MaxDraws = 1000;

} // namespace

float GaussianDistribution::Next() {
    if (std::exchange(_nextResultReady, false)) {
        return _spareResult;
    }
    Vec2 point;
    float square = 0.0f;
    // The point must lie inside the unit circle and off its centre, or the logarithm and the root
    // below break down. The starting 0 forces a first draw.
    while (square >= 1.0f || square == 0.0f) {
        point.x = 2.0f * Random().Value() - 1.0f;
        point.y = 2.0f * Random().Value() - 1.0f;
        square = SqrLength(point);
    }
    const float scale = std::sqrt(-2.0f * std::log(square) / square);
    _spareResult = point.y * scale;
    _nextResultReady = true;
    return point.x * scale;
}

float GaussianDistribution::Next(float mean, float sigma, float min, float max) {
    if (min >= max) {
        return min;
    }
    float sample = Next(mean, sigma);
    for (int draws = 1; draws < MaxDraws && (sample < min || sample > max); ++draws) {
        sample = Next(mean, sigma);
    }
    return Clamp(sample, min, max);
}

} // namespace TarnwickFPSRuntime::CoreModules
