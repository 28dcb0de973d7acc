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
        Vec2 uv;
        Color color;
    };

    void Clear();
    /// `uv` is the part of the texture to show, from the quad's bottom left to its top right.
    void AddQuad(const Rect& rect, const Rect& uv, Color bottom, Color top);
    void AddTriangle(std::size_t a, std::size_t b, std::size_t c);
    /// Adds the part of `source` that lies on the side of a line through `point` that `normal` points to.
    void AddCut(const UiMesh& source, Vec2 point, Vec2 normal);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Ref<Texture> texture;     ///< None draws plain colours.
    bool onPixelGrid = false; ///< Sharpest when the origin lies on a whole pixel.
};

} // namespace engine
