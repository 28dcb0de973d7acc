/*
 * Switches the objects of a scope's picture together and finds the material of an object.
 */
#include "characters/cameras/ScopePicture.h"

#include "engine/rendering/Renderer.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

void ScopePicture::SightEnabled(bool active) {
    // The camera is a component, so its object is what gets switched. Without a camera this is
    // null, and the loop skips it.
    const Ref<SceneObject> cameraObject = sightCamera ? &sightCamera->GetObject() : nullptr;
    for (const Ref<SceneObject>& part : {cameraObject, renderTextureObj, sightTextureObj}) {
        if (part) {
            part->SetActive(active);
        }
    }
}

Ref<Material> ScopePicture::SharedMaterialOf(Ref<SceneObject> object) {
    const Ref<Renderer> renderer = object ? object->GetComponent<Renderer>() : nullptr;
    return renderer ? renderer->SharedMaterial() : nullptr;
}

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
