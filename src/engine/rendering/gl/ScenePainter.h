#pragma once

#include "engine/rendering/gl/MeshStream.h"
#include "engine/rendering/gl/ShadowMap.h"

namespace engine::gl {

/// Draws what one camera sees: shadows, opaque things near to far, the sky, then see-through things far to near.
class ScenePainter {
public:
    ScenePainter(AssetCache& cache, FrameStats& stats);

    /// Gathers this frame's renderers.
    void BeginFrame();
    /// Culls and sorts what the camera sees, and its shadows, without the device. `over` is the camera whose picture
    /// is on the surface already, or null if there is none.
    void Prepare(const Camera& camera, const Camera* over);
    /// Draws the shadow map that `Prepare` laid out for the same camera, unless it stands in the light of `over`.
    void DrawShadows(const Camera& camera, const Camera* over);
    /// Draws the picture that `Prepare` laid out for the same camera, after `DrawShadows`.
    void Draw(const Camera& camera, const Camera* over, const Surface& surface);

    std::size_t Bytes() const { return shadowMap.Bytes() + effectGeometry.Bytes() + stream.Bytes(); }

private:
    struct Visible {
        const Drawable* drawable;
        float distance;
    };
    /// Where a call's triangles come from.
    enum class Source { Mesh, Effects, Stream };
    /// One draw call.
    struct Batch {
        const Drawable* first;
        float distance;
        int firstInstance = 0;
        int instanceCount = 1;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        Source source = Source::Mesh;
    };

    void SetView(const Camera& camera, Color sky);
    void Cull(const Camera& camera);
    void BuildBatches(const Camera& camera);
    void AppendBatches(std::span<const Visible> sorted, const Viewpoint& viewpoint, std::vector<Batch>& batches);
    /// Moves the small meshes of each look that has several of them into the stream, as one call for the look.
    void StreamSmallMeshes(std::vector<Visible>& sorted, const Sight& sight, std::vector<Batch>& batches);
    void DrawBatches(std::span<const Batch> batches);
    void SetLook(const Look& look);
    void DrawSky(const Camera& camera);

    AssetCache& cache;
    FrameStats& stats;
    DrawQueue queue;
    ShadowMap shadowMap;
    ProgramFamily surfaceProgram;
    ProgramFamily skyProgram;
    BufferHandle viewBuffer;
    unsigned lightingVariant = 0; ///< The shader switches that this view's lights call for.

    std::vector<Visible> opaque;
    std::vector<Visible> seeThrough;
    std::vector<Batch> opaqueBatches;
    std::vector<Batch> seeThroughBatches;
    InstanceBuffer instances;
    TriangleList effectTriangles;
    Geometry effectGeometry;
    MeshStream stream{MeshStream::Carries::Surfaces};
};

} // namespace engine::gl
