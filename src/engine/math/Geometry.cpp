/*
 * Tests, grows and transforms axis-aligned boxes, and reads and blends colours. The box methods
 * expect `min` not to exceed `max` on any axis and don't check it.
 */
#include "engine/math/Geometry.h"

#include <charconv>

namespace engine {

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes that merely touch count as intersecting, such as 0..1 and 1..2.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center(matrix * Vec4(Center(), 1.0f));
    const Vec3 half = Extents();
    // Absolute columns give the farthest reach without visiting eight corners, even for negative
    // scales. A unit cube turned 45 degrees about one axis reaches 0.5 * 0.707 + 0.5 * 0.707 =
    // 0.707 along the other two.
    const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {center - reach, center + reach};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must stop exactly at the end, so a stray character anywhere fails.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // Adds full opacity: "#ff8000" becomes 0xff8000ff.
        bits = bits << 8 | 0xff;
    }
    auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

} // namespace engine
