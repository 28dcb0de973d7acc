#pragma once

#include "engine/types/Codec.h"

#include <string_view>
#include <vector>

// Reading the values of docs/models.md. Each function throws a `DataError` that names the place of a mistake.

namespace engine::modelling {

template <class T>
T ValueOf(const Data& data) {
    T value{};
    Reader reader;
    ReadValue(value, data, reader);
    return value;
}

template <class T>
T MemberOr(const Data& object, std::string_view name, T fallback) {
    const Data* member = object.Find(name);
    return member != nullptr ? ValueOf<T>(*member) : fallback;
}

/// A whole number from `least` to a limit that only a slip of the pen would reach. `name`, the member that holds it,
/// begins the error.
int CountOf(const Data& data, int least, std::string_view name);
int CountOr(const Data& object, std::string_view name, int least, int fallback);

/// A vector whose components are all above zero.
template <int N>
VecN<N> SizeOf(const Data& data) {
    const auto size = ValueOf<VecN<N>>(data);
    for (int i = 0; i < N; ++i) {
        if (size[i] <= 0.0f || !std::isfinite(size[i])) {
            data.Fail("a size must be above 0");
        }
    }
    return size;
}

/// The unit vector that "x", "-y", "top", "back" and the like stand for.
Vec3 DirectionOf(const Data& name);
Vec3 DirectionOr(const Data& object, std::string_view name, Vec3 fallback);
/// 0, 1 or 2 for a direction along x, y or z.
int AxisIndex(Vec3 direction);

/// The items of a list, or else the value alone.
std::vector<Data> OneOrMany(const Data& data);

} // namespace engine::modelling
