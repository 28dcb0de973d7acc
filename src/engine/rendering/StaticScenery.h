#pragma once

#include "engine/rendering/Material.h"

#include <memory>

namespace engine {

class Mesh;
class MeshRenderer;

/// Draws the opaque meshes below it as a few large ones, in chunks that are culled one by one. They must not move
/// relative to it; hiding or recolouring one works, but merges everything anew. Merging waits for the first frame that
/// is really drawn.
class StaticScenery final : public Component {
public:
    /// The pieces of one cell of the grid that share a look.
    struct Chunk {
        std::unique_ptr<Mesh> mesh; ///< In the scenery's own space.
        Ref<MeshRenderer> sample;   ///< One of the pieces: it gives the material, layer and shadow switches.
    };

    static void Describe(TypeBuilder<StaticScenery>& type);

    StaticScenery();
    ~StaticScenery() override;

    float chunkSize = 24.0f; ///< Metres.

    /// Has the pieces merged anew; call it after moving one.
    void Invalidate() { stale = true; }
    /// Merges first, if that is due.
    const std::vector<Chunk>& Chunks();

private:
    void OnEnable() override;
    void OnDisable() override;
    bool CanMerge(const MeshRenderer& piece) const;
    void Merge();
    void Release();

    std::vector<Chunk> chunks;
    std::vector<Ref<MeshRenderer>> pieces;
    bool stale = true;
};

} // namespace engine
