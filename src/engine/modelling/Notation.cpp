/*
 * Reads counts, directions and lists from recipe data, failing at the place of a bad value. The
 * variants with a fallback use it for an absent member only; a member that is present is checked
 * in full.
 */
#include "engine/modelling/Notation.h"

#include <fmt/format.h>

namespace engine::modelling {
namespace {

constexpr int LargestCount = 2000;

struct NamedDirection {
    std::string_view axis;
    std::string_view side;
    Vec3 direction;
};

constexpr NamedDirection Directions[] = {{"x", "right", Axis::Right},   {"-x", "left", Axis::Left},
                                         {"y", "top", Axis::Up},        {"-y", "bottom", Axis::Down},
                                         {"z", "front", Axis::Forward}, {"-z", "back", Axis::Back}};

} // namespace

int CountOf(const Data& data, int least, std::string_view name) {
    const int count = data.AsInt();
    if (count < least || count > LargestCount) {
        data.Fail(fmt::format("\"{}\" expects a count from {} to {}", name, least, LargestCount));
    }
    return count;
}

int CountOr(const Data& object, std::string_view name, int least, int fallback) {
    const Data* member = object.Find(name);
    // The fallback is returned unchecked, so it may lie below `least`.
    return member != nullptr ? CountOf(*member, least, name) : fallback;
}

Vec3 DirectionOf(const Data& name) {
    for (const NamedDirection& named : Directions) {
        // Names match exactly, either as an axis or as a side: "-y" and "bottom" both give Down.
        if (name.AsString() == named.axis || name.AsString() == named.side) {
            return named.direction;
        }
    }
    name.Fail(
        fmt::format("'{}' is none of x, y, z, -x, -y, -z, right, top, front, left, bottom, back", name.AsString()));
}

Vec3 DirectionOr(const Data& object, std::string_view name, Vec3 fallback) {
    const Data* member = object.Find(name);
    return member != nullptr ? DirectionOf(*member) : fallback;
}

int AxisIndex(Vec3 direction) {
    const Vec3 size = glm::abs(direction);
    // Picks the largest component whatever its sign. Ties go to y, then z: (1, 1, 0) gives 1 and
    // (1, 0, 1) gives 2.
    return size.y >= size.x && size.y >= size.z ? 1 : size.x > size.z ? 0 : 2;
}

std::vector<Data> OneOrMany(const Data& data) {
    // An empty list stays empty, so a caller's loop does nothing.
    return data.IsArray() ? data.Items() : std::vector{data};
}

} // namespace engine::modelling
