#pragma once

#include "engine/Engine.h"

#include <cstdint>
#include <vector>

namespace engine {

class Texture;

/// The triangles of one graphic, in the space of its rectangle.
struct UiMesh {
    struct Vertex {
        Vec2 position;
        Vec2 texel; ///< In pixels of the texture, which may grow after the mesh is built.
        Color color;
        float edge = 0.0f; ///< As in `Vertex2D`.
        float softness = 0.0f;
    };

    void Clear();
    /// `texels` is the part of the texture to show.
    void AddQuad(const Rect& rect, const Rect& texels, Color bottom, Color top, float edge = 0.0f,
                 float softness = 0.0f);
    void AddTriangle(std::size_t a, std::size_t b, std::size_t c);
    /// Adds the part of `source` that lies on the side of a line through `point` that `normal` points to.
    void AddCut(const UiMesh& source, Vec2 point, Vec2 normal);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Ref<Texture> texture; ///< None draws plain colours.
};

} // namespace engine
