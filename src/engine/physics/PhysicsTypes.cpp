/*
 * Registers the settings, material, collider, body, joint and terrain types in one call; abstract
 * bases such as `Collider` and `Joint` are left out.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/CharacterBody.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/terrain/Terrain.h"

namespace engine {

void RegisterPhysicsTypes() {
    RegisterTypes<PhysicsSettings, PhysicMaterial, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider,
                  CharacterBody, RigidBody, HingeJoint, BallJoint, TerrainData, Terrain, TerrainCollider>();
}

} // namespace engine
