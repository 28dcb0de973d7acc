#pragma once

namespace TarnwickFPSRuntime::CoreModules {

/// Draws normally distributed numbers from the game's random generator.
class GaussianDistribution {
public:
    /// With mean 0 and deviation 1.
    float Next();
    float Next(float mean, float sigma) { return Next() * sigma + mean; }
    /// Draws until a sample lies in [min, max]. If none does in a long while, the last is clamped; an empty range gives
    /// `min`.
    float Next(float mean, float sigma, float min, float max);

private:
    // The polar method makes samples in pairs.
    float _spareResult = 0.0f;
    bool _nextResultReady = false;
};

} // namespace TarnwickFPSRuntime::CoreModules
