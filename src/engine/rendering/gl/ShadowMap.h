#pragma once

#include "engine/rendering/gl/DrawQueue.h"
#include "engine/rendering/gl/View.h"

namespace engine::gl {

/// The sun's shadows: a fine map for what is near and a coarse one for the rest, side by side in one texture.
class ShadowMap {
public:
    explicit ShadowMap(FrameStats& stats);

    /// Draws the shadows that the camera may see. It leaves its own target bound.
    void Draw(const Camera& camera, const DrawQueue& queue);
    /// Hands the shadows last drawn to a view; false if there are none.
    bool Apply(ViewConstants& view) const;

    std::size_t Bytes() const { return target.Bytes(); }

private:
    void DrawCascade(int cascade, const Frustum& slice, const Camera& camera, const DrawQueue& queue);
    void DrawCasters(const DrawQueue& queue);

    FrameStats& stats;
    ProgramFamily program;
    RenderTarget target{RenderTarget::Holds::ShadowDepth};
    InstanceBuffer instances;
    std::vector<const Drawable*> casters;
    ViewConstants::Shadows constants;
    Quat sunRotation;
    int side = 0; ///< Of each map, in texels.
    bool drawn = false;
};

} // namespace engine::gl
