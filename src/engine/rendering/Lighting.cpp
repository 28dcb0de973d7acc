/*
 * Holds the world's ambient light and fog in one shared service, and lists enabled lights in the
 * render scene. The `Describe` functions register the fields by name.
 */
#include "engine/rendering/Lighting.h"

#include "engine/rendering/Light.h"
#include "engine/rendering/RenderScene.h"

namespace engine {

void Lighting::Describe(TypeBuilder<Lighting>& type) {
    type.Field("ambientMode", &Lighting::ambientMode)
        .Field("ambientColor", &Lighting::ambientColor)
        .Field("groundColor", &Lighting::groundColor)
        .Field("rim", &Lighting::rim)
        .Field("fog", &Lighting::fog)
        .Field("fogMode", &Lighting::fogMode)
        .Field("fogColor", &Lighting::fogColor)
        .Field("fogStart", &Lighting::fogStart)
        .Field("fogEnd", &Lighting::fogEnd)
        .Field("fogDensity", &Lighting::fogDensity);
}

// Returns the shared instance itself, so a write through the reference changes the current
// lighting. Enabling a `SceneLighting` overwrites all of it, and disabling one does not bring the
// earlier values back.
Lighting& Lighting::Current() {
    return Service<Lighting>();
}

void SceneLighting::Describe(TypeBuilder<SceneLighting>& type) {
    type.Field("lighting", &SceneLighting::lighting);
}

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("castShadows", &Light::castShadows)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Method("SetIntensity", &Light::SetIntensity);
}

void Light::OnEnable() {
    RenderScene::Current().lights.push_back(this);
}

// Undoes `OnEnable`. The list holds plain pointers, so a light must leave it before it is
// destroyed.
void Light::OnDisable() {
    std::erase(RenderScene::Current().lights, this);
}

} // namespace engine
