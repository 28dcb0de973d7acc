#pragma once

#include "engine/rendering/gl/MeshStream.h"
#include "engine/rendering/gl/View.h"

namespace engine::gl {

/// The sun's shadows: a fine map for what is near and a coarse one for the rest, side by side in one texture.
class ShadowMap {
public:
    explicit ShadowMap(FrameStats& stats);

    /// Chooses what casts the shadows that the camera may see, and lays out their calls, without the device.
    void Prepare(const Camera& camera, const DrawQueue& queue);
    /// Draws what `Prepare` laid out. It leaves its own target bound.
    void Draw(const DrawQueue& queue);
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

    /// What one of the two maps draws.
    struct Cascade {
        Mat4 toMap;
        std::vector<StreamedCall> streamed;
        /// Those not in the stream, in order of their calls, with their instances from `firstInstance` on.
        std::vector<const Drawable*> casters;
        int firstInstance = 0;
    };

    void PrepareCascade(Cascade& cascade, int index, const Frustum& slice, const Camera& camera,
                        const DrawQueue& queue);
    /// Moves the small casters of each way of culling that has several kinds of them into the stream, one call
    /// for each way, and leaves the rest in the cascade's casters.
    void StreamSmallCasters(Cascade& cascade, const DrawQueue& queue);
    void DrawCascade(const Cascade& cascade, int index, const DrawQueue& queue);

    FrameStats& stats;
    ProgramFamily program;
    RenderTarget target{RenderTarget::Holds::ShadowDepth};
    InstanceBuffer instances;
    MeshStream stream{MeshStream::Carries::Positions};
    std::array<Cascade, 2> cascades;
    ViewConstants::Shadows constants;
    Quat sunRotation;
    int side = 0; ///< Of each map, in texels.
    bool drawn = false;
};

} // namespace engine::gl
