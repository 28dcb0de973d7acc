/*
 * Places the rectangles of the registered canvases from parent to child, then walks the same
 * transforms to list what is shown and to find what lies under a point. The listing reads the
 * rectangles left by the last layout, so it must follow one to be up to date. Each list lives in a
 * member buffer that is cleared and refilled on every call. Hit testing goes through the same
 * back-to-front lists in reverse, so the frontmost graphic wins.
 */
#include "engine/ui/UiTree.h"

#include "engine/frame/World.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

/// Sizes flow down from stretching and up from fitting; each pass settles one such turn.
constexpr int MaxLayoutPasses = 6;

// A nested canvas is no root: `Collect` and `Place` reach it through the canvas around it, and it
// would otherwise be handled twice.
bool IsRoot(const Canvas& canvas, Canvas::Space space) {
    return canvas.GetSpace() == space && &canvas.Outermost() == &canvas;
}

// The sort is not stable, so `sequence` settles equal orders: parents stay behind their children
// and earlier siblings behind later ones.
void SortByOrder(std::vector<ShownGraphic>& graphics) {
    const auto key = [](const ShownGraphic& shown) { return std::pair(shown.state.order, shown.sequence); };
    if (!std::ranges::is_sorted(graphics, {}, key)) {
        std::ranges::sort(graphics, {}, key);
    }
}

Graphic* TopmostAt(std::span<const ShownGraphic> graphics, Vec2 point) {
    for (const ShownGraphic& shown : graphics | std::views::reverse) {
        const UiState& state = shown.state;
        if (state.touchable && shown.graphic->TakesTouches() && (!state.clip || state.clip->Contains(point))) {
            // The clip is in the space of the list, but `rect` is in the graphic's own, so the
            // point is mapped back. `Map` is used rather than `DrawnMap` so that a pressed widget
            // keeps its full touch area.
            const std::optional<Vec2> local = state.Map(shown.graphic->GetTransform()).Undo(point);
            if (local && shown.rect.Contains(*local)) {
                return shown.graphic;
            }
        }
    }
    return nullptr;
}

} // namespace

std::optional<Vec2> FlatMap::Undo(Vec2 point) const {
    // Cramer's rule. With right (2, 0), up (0, 4) and origin (10, 10), the area is 8, and the
    // point (14, 18) has the offset (4, 8) and comes from (2, 2).
    const float area = right.x * up.y - right.y * up.x;
    if (area == 0.0f) {
        return std::nullopt;
    }
    const Vec2 offset = point - origin;
    return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area;
}

FlatMap UiState::Map(const Transform& transform) const {
    const Mat4 matrix = worldToSpace != nullptr ? *worldToSpace * transform.LocalToWorld() : transform.LocalToWorld();
    return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
}

FlatMap UiState::DrawnMap(const Transform& transform) const {
    const FlatMap map = Map(transform);
    return {map.right * zoom, map.up * zoom, map.origin * zoom + shift};
}

void UiState::ZoomAbout(Vec2 center, float factor) {
    // Must come before `zoom` changes. It keeps `center` in place: from zoom 1 and shift 0, a
    // factor of 0.9 about 100 gives shift 10, and 100 * 0.9 + 10 is 100 again.
    shift += center * (zoom * (1.0f - factor));
    zoom *= factor;
}

UiTree::UiTree() {
    World::On(Phase::Layout).Add(this, &UiTree::LayOut);
}

void UiTree::Add(Canvas& canvas) {
    // Kept sorted by id, which also decides which of two overlay canvases with equal orders is in
    // front: the later one.
    canvases.insert(std::ranges::upper_bound(canvases, canvas.Id(), {}, &Canvas::Id), &canvas);
}

void UiTree::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

void UiTree::LayOut() {
    for (Canvas* canvas : canvases) {
        canvas->FitScreen();
        if (&canvas->Outermost() != canvas) {
            continue;
        }
        // Set so that the first pass runs. The flag is cleared before each pass, so only a
        // `NoteResize` during that pass asks for another, up to the limit.
        resized = true;
        for (int pass = 0; pass < MaxLayoutPasses && std::exchange(resized, false); ++pass) {
            Place(canvas->GetTransform(), canvas->GetRect().ParentRect());
        }
    }
}

void UiTree::Place(Transform& transform, const Rect& parent) {
    UiRect* rect = transform.GetComponent<UiRect>().Get();
    if (rect != nullptr) {
        rect->PlaceIn(parent);
    }
    // An object without a rectangle hands its parent's on to its children.
    const Rect own = rect != nullptr ? rect->laidOut : parent;
    for (int i = 0, count = transform.ChildCount(); i < count; ++i) {
        if (Transform& child = transform.Child(i); child.GetObject().IsActiveSelf()) {
            Place(child, own);
        }
    }
    // Elements are arranged after the children, so they can work from child rectangles that this
    // pass has already placed.
    if (rect != nullptr) {
        for (UiElement* element : rect->Elements()) {
            if (element->IsActiveAndEnabled()) {
                Guarded(*element, [&] { element->Arrange(); });
            }
        }
    }
}

void UiTree::Collect(Transform& transform, UiState state, std::vector<ShownGraphic>& found) {
    if (const Ref<Canvas> canvas = transform.GetComponent<Canvas>(); canvas && !canvas->IsEnabled()) {
        return;
    }
    if (UiRect* rect = transform.GetComponent<UiRect>().Get()) {
        // All elements change the state before any graphic is listed, so their order on the object
        // does not matter. `state` is a copy, so changes reach descendants but not siblings.
        for (const UiElement* element : rect->Elements()) {
            if (element->IsActiveAndEnabled()) {
                element->Affect(state);
            }
        }
        for (UiElement* element : rect->Elements()) {
            if (Graphic* graphic = element->AsGraphic(); graphic != nullptr && element->IsActiveAndEnabled()) {
                found.push_back({graphic, rect->laidOut, state, found.size()});
            }
        }
    }
    for (int i = 0, count = transform.ChildCount(); i < count; ++i) {
        if (Transform& child = transform.Child(i); child.GetObject().IsActiveSelf()) {
            Collect(child, state, found);
        }
    }
}

std::span<const ShownGraphic> UiTree::OverlayGraphics() {
    overlayGraphics.clear();
    for (const Canvas* canvas : canvases) {
        if (IsRoot(*canvas, Canvas::Space::Overlay)) {
            Collect(canvas->GetTransform(), {}, overlayGraphics);
        }
    }
    SortByOrder(overlayGraphics);
    return overlayGraphics;
}

std::span<const ShownGraphic> UiTree::WorldGraphics(const Canvas& canvas) {
    worldGraphics.clear();
    // A canvas is flat, so its depth may be scaled to nothing.
    Mat4 toWorld = canvas.GetTransform().LocalToWorld();
    // A unit depth axis keeps the matrix invertible at zero depth scale. If the width or height
    // has collapsed instead, the list stays empty.
    toWorld[2] = Vec4(canvas.GetTransform().Forward(), 0.0f);
    if (glm::determinant(toWorld) != 0.0f) {
        // A member, because the collected states point to it; the next call overwrites it.
        worldToCanvas = glm::inverse(toWorld);
        Collect(canvas.GetTransform(), {.worldToSpace = &worldToCanvas}, worldGraphics);
        SortByOrder(worldGraphics);
    }
    return worldGraphics;
}

std::span<Canvas* const> UiTree::WorldCanvases(Vec3 viewpoint) {
    worldCanvases.clear();
    std::ranges::copy_if(canvases, std::back_inserter(worldCanvases),
                         [](const Canvas* canvas) { return IsRoot(*canvas, Canvas::Space::World); });
    std::ranges::sort(worldCanvases, {}, [&](const Canvas* canvas) {
        // Within one order the farthest comes first: distances 3 and 5 give -9 and -25.
        return std::tuple(canvas->Order(), -SqrLength(canvas->GetTransform().Position() - viewpoint), canvas->Id());
    });
    return worldCanvases;
}

Ref<Graphic> UiTree::GraphicAt(Vec2 point) {
    if (Graphic* graphic = TopmostAt(OverlayGraphics(), point)) {
        return graphic;
    }
    const Ref<Camera> camera = Camera::Main();
    // `WorldGraphics` fills a different buffer, so the list being walked here stays valid.
    for (const Canvas* canvas :
         WorldCanvases(camera ? camera->GetTransform().Position() : Vec3()) | std::views::reverse) {
        if (const std::optional<Vec3> hit = canvas->ScreenToWorld(point)) {
            const Vec2 local(canvas->GetTransform().InverseTransformPoint(*hit));
            if (Graphic* graphic = TopmostAt(WorldGraphics(*canvas), local)) {
                return graphic;
            }
        }
    }
    return nullptr;
}

} // namespace engine
