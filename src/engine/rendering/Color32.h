#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>

namespace engine {

/// A `Color` in four bytes, as pixels and vertices hold it. Alpha is not multiplied in. Starts as white.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Clamps each component to 0..1.
    static constexpr Color32 From(const Color& color) {
        const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255.0f + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    constexpr Color ToColor() const {
        const auto share = [](std::uint8_t value) { return static_cast<float>(value) / 255.0f; };
        return {share(r), share(g), share(b), share(a)};
    }
    bool operator==(const Color32&) const = default;
};

} // namespace engine
