/*
 * Makes the rendering components and assets known to the engine in one call, and adds the start-up
 * hook through which `Graphics` joins a world.
 */
#include "engine/rendering/RenderingTypes.h"

#include "engine/frame/World.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Lighting.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/StaticScenery.h"

namespace engine {

void RegisterRenderingTypes() {
    // `Renderer` is abstract; it is the base that `MeshRenderer` names in its `Describe`.
    RegisterTypes<Camera, Light, SceneLighting, Material, RenderTexture, Renderer, MeshRenderer, StaticScenery,
                  PostProcessProfile, PostProcessVolume, PostProcessLayer>();
    World::AddStartUpHook(&Graphics::JoinWorld);
}

} // namespace engine
