/*
 * Turns the tree's shown graphics into one draw list and hands it to the overlay, once for the
 * overlay canvases and once for each world canvas the camera's layers include. FillList first
 * refreshes the meshes at the size they will have on the screen, then appends them with tint, clip
 * and texture coordinates applied. The list is shared, so each filling must be handed over before
 * the next begins.
 */
#include "engine/ui/UiPainter.h"

#include "engine/math/Rects.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

bool CanBeSeen(const ShownGraphic& shown) {
    return shown.state.tint.a * shown.graphic->GetColor().a > 0.0f && !(shown.state.clip && IsEmpty(*shown.state.clip));
}

} // namespace

UiPainter::UiPainter() {
    Overlay::OnDraw.Add(this, &UiPainter::DrawOverlays);
    Overlay::OnDrawWorld.Add(this, &UiPainter::DrawWorldCanvases);
}

void UiPainter::DrawOverlays(Overlay& overlay) {
    FillList(tree.OverlayGraphics(), 1.0f);
    overlay.Draw(list);
}

void UiPainter::DrawWorldCanvases(Overlay& overlay, const Camera& camera) {
    const Vec3 viewpoint = camera.GetTransform().Position();
    // With a view 1080 pixels high and a half spread of 0.5, this is 540 / 0.5 = 1080. A canvas
    // scaled by 0.01 at two metres then has 1080 * 0.01 / 2 = 5.4 pixels per unit.
    const float pixelsAtOneMetre = camera.SizeInPixels().y * 0.5f / camera.HalfSpread().y;
    for (const Canvas* canvas : tree.WorldCanvases(viewpoint)) {
        if (camera.layers.Has(canvas->GetObject().Layer())) {
            const Transform& transform = canvas->GetTransform();
            // The near clip bounds the distance from below, so the scale does not explode when the
            // camera stands at the canvas.
            const float distance = std::max(Distance(viewpoint, transform.Position()), camera.nearClip);
            FillList(tree.WorldGraphics(*canvas), pixelsAtOneMetre * std::abs(transform.WorldScale().x) / distance);
            overlay.DrawInWorld(list, transform.LocalToWorld(), canvas->alwaysInFront);
        }
    }
}

void UiPainter::FillList(std::span<const ShownGraphic> graphics, float pixelsPerUnit) {
    // Building one text can enlarge a texture that others use, so all are built before any is added.
    for (const ShownGraphic& shown : graphics) {
        if (CanBeSeen(shown)) {
            const FlatMap map = shown.state.Map(shown.graphic->GetTransform());
            // Under uneven scaling the longer axis decides, so that the mesh is detailed enough
            // for both.
            const float scale = std::max(Length(map.right), Length(map.up));
            Guarded(*shown.graphic, [&] { shown.graphic->Refresh(shown.rect, scale * pixelsPerUnit); });
        }
    }
    list.Clear();
    for (const ShownGraphic& shown : graphics) {
        if (CanBeSeen(shown)) {
            Append(shown);
        }
    }
}

void UiPainter::Append(const ShownGraphic& shown) {
    const UiMesh& mesh = shown.graphic->builtMesh;
    if (mesh.indices.empty()) {
        return;
    }
    const FlatMap map = shown.state.DrawnMap(shown.graphic->GetTransform());
    // Worked out here and not when the mesh is built, because the texture may have grown since.
    // Without a texture the coordinates are all zero.
    const Vec2 texelSize = mesh.texture ? 1.0f / mesh.texture->Size() : Vec2();
    const Color tint = shown.state.tint * shown.graphic->MaterialTint();
    corners.clear();
    for (const UiMesh::Vertex& vertex : mesh.vertices) {
        corners.push_back(
            {map(vertex.position), vertex.texel * texelSize, vertex.color * tint, vertex.edge, vertex.softness});
    }
    list.SetClip(shown.state.clip);
    list.AddTriangles(mesh.texture, corners, mesh.indices);
}

} // namespace engine
