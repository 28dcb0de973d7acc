#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::modelling {

/// A random value that branches instead of advancing, so that what one part of a model draws never shifts the draws
/// of another.
class Seed {
public:
    explicit Seed(std::uint32_t value = 0) : bits(Mix(value)) {}

    /// An unrelated seed for each `branch`, or for each `purpose`.
    Seed operator[](std::size_t branch) const { return Seed(bits ^ Mix(static_cast<std::uint32_t>(branch))); }
    Seed For(std::string_view purpose) const {
        Seed result = *this;
        for (const char letter : purpose) {
            result = result[static_cast<unsigned char>(letter)];
        }
        return result;
    }
    /// The same seed for the same point, to the millimetre.
    Seed At(Vec3 point) const {
        // The odd offset keeps round figures, which models are full of, away from the edges between cells.
        const auto cell = [](float metres) { return static_cast<std::size_t>(FloorToInt(metres * 1000.0f + 0.37f)); };
        return (*this)[cell(point.x)][cell(point.y)][cell(point.z)];
    }

    /// In [0, 1).
    float Value() const { return static_cast<float>(bits >> 8) / (1 << 24); }
    /// In [-1, 1).
    float Signed() const { return Value() * 2.0f - 1.0f; }
    Vec3 InCube() const { return {(*this)[0].Signed(), (*this)[1].Signed(), (*this)[2].Signed()}; }
    /// One item of a list that is not empty.
    template <class T>
    const T& Pick(const std::vector<T>& items) const {
        return items[(bits >> 8) % items.size()];
    }

private:
    static std::uint32_t Mix(std::uint32_t value) {
        std::uint64_t wide = value + 1ULL;
        for (int round = 0; round < 3; ++round) {
            wide *= 0x9e3779b97f4a7c15ULL;
            wide ^= wide >> 32;
        }
        return static_cast<std::uint32_t>(wide);
    }

    std::uint32_t bits;
};

} // namespace engine::modelling
