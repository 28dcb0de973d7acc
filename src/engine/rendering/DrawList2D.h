#pragma once

#include "engine/Engine.h"

#include <optional>
#include <span>

namespace engine {

class Texture;

struct Vertex2D {
    Vec2 position; ///< On the screen: pixels from the bottom left.
    Vec2 uv;
    Color color = Color::White; ///< Multiplies the texture. Alpha is straight, not premultiplied.
    /// Above 0, the texture's alpha is a distance field, and `color` fills it crisply where it exceeds this: 0.5 is a
    /// glyph itself, and less is the same glyph grown, to be drawn beneath it as an outline.
    float edge = 0.0f;
    float softness = 0.0f; ///< Blurs that edge by this much of the field's range, for a drop shadow.
};

/// Flat triangles, drawn in the order of adding and from both sides. Neighbours with the same texture and clip
/// rectangle share a draw call. Keep a list and `Clear` it, and it stops allocating.
class DrawList2D {
public:
    struct Batch {
        Ref<Texture> texture; ///< None is plain white.
        std::optional<Rect> clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();
    /// Cuts what is added from now on to a rectangle, in the vertices' own space.
    void SetClip(std::optional<Rect> value) { clip = value; }
    const std::optional<Rect>& Clip() const { return clip; }

    /// `triangles` holds three indices into `corners` for each.
    void AddTriangles(Ref<Texture> texture, std::span<const Vertex2D> corners,
                      std::span<const std::uint32_t> triangles);
    /// Corners in order around the edge.
    void AddQuad(Ref<Texture> texture, const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, const Vertex2D& d);
    /// The lowest corner of `rect` gets the lowest corner of `uv`.
    void AddRect(const Rect& rect, Color color, Ref<Texture> texture = nullptr, const Rect& uv = {0, 0, 1, 1});

    bool IsEmpty() const { return indices.empty(); }
    std::span<const Vertex2D> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::optional<Rect> clip;
};

class Camera;

/// Draws lists at once, from inside one of its events. They are raised only when a frame is really drawn.
class Overlay {
public:
    /// For each camera, after its scene. A handler checks the camera's `layers` and calls `DrawInWorld`.
    static inline StaticEvent<Overlay&, const Camera&> OnDrawWorld;
    /// After all cameras, or none: the game's interface.
    static inline StaticEvent<Overlay&> OnDraw;
    /// Last of all: the console and other things that cover the interface.
    static inline StaticEvent<Overlay&> OnDrawTopmost;

    virtual void Draw(const DrawList2D& list) = 0;
    /// Draws the list as the plane z = 0 of `toWorld`, unlit, and hidden by nearer things unless `alwaysInFront`.
    virtual void DrawInWorld(const DrawList2D& list, const Mat4& toWorld, bool alwaysInFront = false) = 0;

protected:
    ~Overlay() = default;
};

} // namespace engine
