/*
 * Collects 2D triangles into shared vertex and index arrays, split into batches by texture and
 * clip rectangle. Rectangles become quads and quads become two triangles, so everything passes
 * through `AddTriangles`.
 */
#include "engine/rendering/DrawList2D.h"

#include "engine/rendering/Texture.h"

#include <array>

namespace engine {

void DrawList2D::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    clip.reset();
}

void DrawList2D::AddTriangles(Ref<Texture> texture, std::span<const Vertex2D> corners,
                              std::span<const std::uint32_t> triangles) {
    if (triangles.empty()) {
        return;
    }
    // Only the last batch is compared, which preserves drawing order: textures A, B, A give three
    // batches.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({texture, clip, static_cast<std::uint32_t>(indices.size())});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const std::uint32_t index : triangles) {
        // Callers count from their own first corner. After a quad of 4 vertices, the next one's 0,
        // 1, 2 are stored as 4, 5, 6.
        indices.push_back(first + index);
    }
    batches.back().indexCount += triangles.size();
}

void DrawList2D::AddQuad(Ref<Texture> texture, const Vertex2D& a, const Vertex2D& b, const Vertex2D& c,
                         const Vertex2D& d) {
    static constexpr std::array<std::uint32_t, 6> Halves{0, 1, 2, 0, 2, 3};
    AddTriangles(texture, std::array{a, b, c, d}, Halves);
}

void DrawList2D::AddRect(const Rect& rect, Color color, Ref<Texture> texture, const Rect& uv) {
    // `share` is 0 or 1 along each axis: with a minimum of (10, 20) and a size of (30, 40), (1, 0)
    // gives (40, 20).
    const auto corner = [&](Vec2 share) {
        return Vertex2D{rect.Min() + rect.Size() * share, uv.Min() + uv.Size() * share, color};
    };
    AddQuad(texture, corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

} // namespace engine
