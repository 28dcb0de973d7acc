/*
 * Gathers the triangles of a surface's colliders and hands them to the baker. Enabling, disabling
 * and rebaking only notify `NavigationWorld`, which calls `Bake` when the mesh is next asked for.
 * Of several enabled surfaces, only the one enabled last supplies the mesh.
 */
#include "engine/navigation/NavigationSurface.h"

#include "engine/navigation/MeshBaker.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

// The mesh stays as baked while bodies and agents move, so their colliders must not leave holes or
// floors in it.
bool IsFixedSolid(const Collider& collider) {
    return collider.IsEnabled() && !collider.IsTrigger() && !collider.GetComponentInParent<RigidBody>() &&
           !collider.GetComponentInParent<CharacterBody>() && !collider.GetComponentInParent<NavigationAgent>();
}

} // namespace

void BakeSettings::Describe(TypeBuilder<BakeSettings>& type) {
    type.Field("agentRadius", &BakeSettings::agentRadius)
        .Field("agentHeight", &BakeSettings::agentHeight)
        .Field("stepHeight", &BakeSettings::stepHeight)
        .Field("maxSlope", &BakeSettings::maxSlope)
        .Field("cellSize", &BakeSettings::cellSize);
}

void NavigationSurface::Describe(TypeBuilder<NavigationSurface>& type) {
    type.Field("layers", &NavigationSurface::layers)
        .FieldsOf(&NavigationSurface::settings)
        .Method("Rebake", &NavigationSurface::Rebake);
}

void NavigationSurface::Rebake() {
    // Without effect unless this surface is the one enabled last; an earlier one is baked afresh
    // when its turn comes.
    Service<NavigationWorld>().Invalidate(*this);
}

void NavigationSurface::OnEnable() {
    Service<NavigationWorld>().Add(*this);
}

void NavigationSurface::OnDisable() {
    Service<NavigationWorld>().Remove(*this);
}

std::unique_ptr<NavigationMesh> NavigationSurface::Bake() const {
    std::vector<BakeSolid> solids;
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) {
        // The layer that counts is that of the collider's own object, not the surface's.
        if (layers.Has(collider->GetObject().Layer()) && IsFixedSolid(*collider)) {
            BakeSolid solid{.convex = static_cast<bool>(collider.As<PrimitiveCollider>())};
            collider->AppendTriangles(solid.corners);
            if (!solid.corners.empty()) {
                solids.push_back(std::move(solid));
            }
        }
    }
    return BakeMesh(solids, settings);
}

} // namespace engine
