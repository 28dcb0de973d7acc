#pragma once

#include "engine/rendering/DrawList2D.h"
#include "engine/ui/UiTree.h"

namespace engine {

/// Hands the canvases' triangles to the renderer, in frames that are drawn.
class UiPainter final : public Object {
public:
    UiPainter();

private:
    void DrawOverlays(Overlay& overlay);
    void DrawWorldCanvases(Overlay& overlay, const Camera& camera);
    /// `pixelsPerUnit` is the size of one unit of the graphics' common space on the screen.
    void FillList(std::span<const ShownGraphic> graphics, float pixelsPerUnit);
    void Append(const ShownGraphic& shown);

    UiTree& tree = Service<UiTree>();
    DrawList2D list;
    std::vector<Vertex2D> corners;
};

} // namespace engine
