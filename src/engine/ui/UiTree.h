#pragma once

#include "engine/Engine.h"

#include <optional>
#include <span>

namespace engine {

class Canvas;
class Graphic;

/// A map of the plane that keeps lines straight.
struct FlatMap {
    Vec2 right;
    Vec2 up;
    Vec2 origin;

    Vec2 operator()(Vec2 point) const { return origin + right * point.x + up * point.y; }
    /// The point that lands on `point`; none if the map flattens everything to a line.
    std::optional<Vec2> Undo(Vec2 point) const;
};

/// What an object inherits from those above it. Its space is the screen on an overlay, or else the canvas's own.
struct UiState {
    const Mat4* worldToSpace = nullptr; ///< None on an overlay.
    int order = 0;
    bool touchable = true;
    Color tint = Color::White;
    std::optional<Rect> clip;
    float zoom = 1.0f; ///< With `shift`, the shrinking of pressed widgets: it is seen, but does not affect touches.
    Vec2 shift;

    /// From a transform's own space into this one.
    FlatMap Map(const Transform& transform) const;
    FlatMap DrawnMap(const Transform& transform) const;
    void ZoomAbout(Vec2 center, float factor);
};

/// An enabled graphic, and how it is shown.
struct ShownGraphic {
    Graphic* graphic = nullptr;
    Rect rect;
    UiState state;
    std::size_t sequence = 0;
};

/// Knows the enabled canvases, lays them out each frame, and lists what they show.
class UiTree final : public Object {
public:
    UiTree();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    void LayOut();
    /// Tells a layout in progress that what depends on some rectangle's size must be placed again.
    void NoteResize() { resized = true; }

    // These give lists from back to front, as of the last layout. Each is good until the next call of its function.
    std::span<const ShownGraphic> OverlayGraphics();
    std::span<const ShownGraphic> WorldGraphics(const Canvas& canvas);
    std::span<Canvas* const> WorldCanvases(Vec3 viewpoint);

    Ref<Graphic> GraphicAt(Vec2 point);

private:
    void Place(Transform& transform, const Rect& parent);
    void Collect(Transform& transform, UiState state, std::vector<ShownGraphic>& found);

    std::vector<Canvas*> canvases; ///< In the order in which they were made.
    std::vector<Canvas*> worldCanvases;
    std::vector<ShownGraphic> overlayGraphics;
    std::vector<ShownGraphic> worldGraphics;
    Mat4 worldToCanvas;
    bool resized = false;
};

} // namespace engine
