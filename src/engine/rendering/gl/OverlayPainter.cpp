/*
 * Raises the overlay's events and draws the lists that handlers hand back through `Draw` and
 * `DrawInWorld`. These two choose the depth test and the matrix to clip space, and `Submit`
 * uploads the list once and draws it batch by batch. `DrawInWorld` relies on the matrix stored
 * just before the world event is raised.
 */
#include "engine/rendering/gl/OverlayPainter.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/gl/Shaders.h"

namespace engine::gl {
namespace {

// The bits must keep the order of the switches given to `program` in the constructor.
enum Variant : unsigned { Textured = 1 << 0, Clipped = 1 << 1 };

/// A handler that fails costs its own lists and those after it, but not the frame.
template <class Raise>
void RaiseLogged(Raise raise) {
    try {
        raise();
    } catch (const std::exception& error) {
        Log::Error("While drawing an overlay: {}", error.what());
    }
}

} // namespace

OverlayPainter::OverlayPainter(AssetCache& cache, FrameStats& stats)
    : cache(cache),
      stats(stats),
      program(OverlayVertexShader, OverlayFragmentShader, {"TEXTURED", "CLIPPED"}),
      geometry(sizeof(Vertex2D), {{0, 2, offsetof(Vertex2D, position)},
                                  {1, 2, offsetof(Vertex2D, uv)},
                                  {2, 4, offsetof(Vertex2D, color)},
                                  {3, 2, offsetof(Vertex2D, edge)}}) {}

void OverlayPainter::DrawWorldLists(const Camera& camera) {
    viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    RaiseLogged([&] { OnDrawWorld.Raise(*this, camera); });
}

void OverlayPainter::DrawScreenLists() {
    // Guarded separately, so a failure in the first event does not cost the topmost lists.
    RaiseLogged([&] { OnDraw.Raise(*this); });
    RaiseLogged([&] { OnDrawTopmost.Raise(*this); });
}

void OverlayPainter::Draw(const DrawList2D& list) {
    glDisable(GL_DEPTH_TEST);
    // Maps pixels to clip space: at 1920 by 1080, (0, 0) becomes (-1, -1), (960, 540) the centre
    // and (1920, 1080) becomes (1, 1).
    Submit(list, ComposeMatrix({-1, -1, 0}, Quat(), Vec3(2.0f / Screen::Size(), 1.0f)));
}

void OverlayPainter::DrawInWorld(const DrawList2D& list, const Mat4& toWorld, bool alwaysInFront) {
    Switch(GL_DEPTH_TEST, !alwaysInFront);
    Submit(list, viewProjection * toWorld);
}

void OverlayPainter::Submit(const DrawList2D& list, const Mat4& toClip) {
    if (list.IsEmpty()) {
        return;
    }
    // Lists may be tested against depth but leave none behind, so they do not hide each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    geometry.Set(list.Vertices(), list.Indices(), GL_STREAM_DRAW);
    for (const DrawList2D::Batch& batch : list.Batches()) {
        Program& shader = program.Use((batch.texture ? Textured : 0) | (batch.clip ? Clipped : 0));
        // Each variant is a program with uniforms of its own, so the matrix is set for every
        // batch.
        shader.Set("uToClip", toClip);
        if (batch.texture) {
            cache.Bind(ColorUnit, *batch.texture, TextureUse::Interface);
        }
        if (batch.clip) {
            shader.Set("uClip", Vec4(batch.clip->Min(), batch.clip->Max()));
        }
        DrawIndexed(stats, batch.firstIndex, batch.indexCount);
    }
}

} // namespace engine::gl
