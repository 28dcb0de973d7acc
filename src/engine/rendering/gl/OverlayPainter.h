#pragma once

#include "engine/rendering/DrawList2D.h"
#include "engine/rendering/gl/AssetCache.h"

namespace engine::gl {

/// Raises the overlay's events, and draws the lists that their handlers bring onto the bound surface.
class OverlayPainter final : public Overlay {
public:
    OverlayPainter(AssetCache& cache, FrameStats& stats);

    void DrawWorldLists(const Camera& camera);
    void DrawScreenLists();

    void Draw(const DrawList2D& list) override;
    void DrawInWorld(const DrawList2D& list, const Mat4& toWorld, bool alwaysInFront) override;

private:
    void Submit(const DrawList2D& list, const Mat4& toClip);

    AssetCache& cache;
    FrameStats& stats;
    ProgramFamily program;
    Geometry geometry;
    Mat4 viewProjection; ///< Of the camera last drawn.
};

} // namespace engine::gl
