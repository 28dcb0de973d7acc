#pragma once

#include "engine/Engine.h"

#include <memory>

namespace engine {

class NavigationMesh;

/// Who a navigation mesh is made for, and how finely. Lengths are in metres.
struct BakeSettings {
    static void Describe(TypeBuilder<BakeSettings>& type);

    float agentRadius = 0.5f; ///< The mesh keeps this far from walls and edges.
    float agentHeight = 2.0f;
    float stepHeight = 0.4f;
    float maxSlope = 45.0f; ///< Degrees.
    float cellSize = 0.25f; ///< Halving it makes baking take four times as long.
};

/// Makes a navigation mesh from the solid colliders on and below its object that belong to no body or agent. The mesh
/// can be used as soon as the component is enabled, and goes when it is disabled.
class NavigationSurface final : public Component {
public:
    static void Describe(TypeBuilder<NavigationSurface>& type);

    /// Has the mesh made again before its next use. Call it after moving, adding or removing colliders.
    void Rebake();

private:
    friend class NavigationWorld;

    void OnEnable() override;
    void OnDisable() override;
    /// Null if nothing is walkable.
    std::unique_ptr<NavigationMesh> Bake() const;

    LayerMask layers = LayerMask::Everything(); ///< Colliders on other layers are left out.
    BakeSettings settings;
};

} // namespace engine
