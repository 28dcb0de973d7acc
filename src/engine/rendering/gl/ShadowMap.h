#pragma once

#include "engine/rendering/gl/MeshStream.h"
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

    std::size_t Bytes() const { return target.Bytes() + stream.Bytes(); }

private:
    /// A call for the stream's triangles, culled as `sample`'s look has it.
    struct StreamedCall {
        const Drawable* sample;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    void DrawCascade(int cascade, const Frustum& slice, const Camera& camera, const DrawQueue& queue);
    void DrawCasters(const DrawQueue& queue);
    /// Moves the small casters of each way of culling that has several kinds of them into the stream, one call
    /// for each way, and leaves the rest in `casters`.
    void StreamSmallCasters(const DrawQueue& queue);

    FrameStats& stats;
    ProgramFamily program;
    RenderTarget target{RenderTarget::Holds::ShadowDepth};
    InstanceBuffer instances;
    MeshStream stream{MeshStream::Carries::Positions};
    std::vector<const Drawable*> casters;
    std::vector<StreamedCall> streamed;
    ViewConstants::Shadows constants;
    Quat sunRotation;
    int side = 0; ///< Of each map, in texels.
    bool drawn = false;
};

} // namespace engine::gl
