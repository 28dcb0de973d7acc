#pragma once

#include "engine/rendering/Renderer.h"

namespace engine {

/// The camera that triangles are being built for, in the world.
struct Viewpoint {
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
};

struct TriangleVertex {
    Vec3 position; ///< In the world.
    Vec2 uv;
    Color color = Color::White;
    Vec3 normal = Axis::Up; ///< Matters only to a lit material.
};

/// Triangles that last for one view. Both of their sides are drawn.
struct TriangleList {
    std::vector<TriangleVertex> vertices;
    std::vector<std::uint32_t> indices; ///< Into `vertices`, which may hold other renderers' already.

    /// Corners in order around the edge.
    void AddQuad(const TriangleVertex& a, const TriangleVertex& b, const TriangleVertex& c, const TriangleVertex& d);
    void AddTriangle(const TriangleVertex& a, const TriangleVertex& b, const TriangleVertex& c);
};

/// Base of renderers that make their triangles anew for each camera: particles, lines and trails. Without a material
/// they are unlit and alpha-blended. Neighbours in drawing order whose materials and tints match share a draw call.
///
/// A subclass that overrides `OnEnable` or `OnDisable` calls this class's too.
class TriangleRenderer : public Renderer {
public:
    /// False while there is nothing to draw, which saves asking for bounds.
    virtual bool HasTriangles() const { return true; }
    /// Appends to `triangles`. Called only when there is a window, and `WorldBounds` is in view.
    virtual void BuildTriangles(const Viewpoint& view, TriangleList& triangles) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    const Material& DefaultMaterial() const override;

private:
    friend class RenderScene;

    int sceneSlot = -1;
};

} // namespace engine
