/*
 * Changes renderers through OwnMaterial, so that an effect stays on the renderers it was given. A
 * texture swap is done in one go, a saturation drain runs as a tween that feeds Apply, and a
 * line's texture offset grows frame by frame.
 */
#include "game/props/MaterialEffects.h"

#include "engine/animation/tweens/Tween.h"
#include "engine/effects/Ribbon.h"
#include "engine/rendering/Texture.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void ChangeBasemap::Describe(TypeBuilder<ChangeBasemap>& type) {
    type.Field("renderers", &ChangeBasemap::renderers)
        .Field("texture", &ChangeBasemap::texture)
        .Method("ChangeTexture", &ChangeBasemap::ChangeTexture)
        .Method("InIt", &ChangeBasemap::InIt)
        .Method("AssignRenderer", &ChangeBasemap::AssignRenderer);
}

void ChangeBasemap::ChangeTexture() {
    for (const Ref<Renderer>& renderer : renderers) {
        Material& material = renderer->OwnMaterial();
        material.texture = material.emissionTexture = texture;
    }
}

void ChangeBasemap::InIt() {
    for (const Ref<Renderer>& renderer : renderers) {
        // The result is dropped because asking for the material is what creates it.
        renderer->OwnMaterial();
    }
}

void ChangeBasemap::AssignRenderer() {
    renderers = GetComponentsInChildren<Renderer>();
}

void ColorChange::Describe(TypeBuilder<ColorChange>& type) {
    type.Field("timeSpan", &ColorChange::timeSpan)
        .Field("lightVal", &ColorChange::lightVal)
        .Field("darkVal", &ColorChange::darkVal)
        .Field("renderers", &ColorChange::renderers)
        .Field("propertyName", &ColorChange::propertyName)
        .Method("ChangeToDark", &ColorChange::ChangeToDark);
}

void ColorChange::ChangeToDark() {
    // An earlier drain is stopped first, or two tweens would write the value in turn. The new one
    // sets out from _currentVal, so a call halfway causes no jump back to lightVal, but takes the
    // full timeSpan again.
    if (drain) {
        drain->Cancel();
    }
    drain =
        Tweens::Value(this, _currentVal, darkVal, timeSpan, [this](float value) { Apply(value); }).SetUnscaledTime();
}

void ColorChange::Apply(float value) {
    _currentVal = value;
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->OwnMaterial().SetFloat(propertyName, value);
    }
}

void TextureOffset::Describe(TypeBuilder<TextureOffset>& type) {
    type.Field("textureIndex", &TextureOffset::textureIndex)
        .Field("isX", &TextureOffset::isX)
        .Field("isY", &TextureOffset::isY)
        .Field("speed", &TextureOffset::speed);
}

void TextureOffset::OnStart() {
    if (textureIndex != 0) {
        throw std::out_of_range("A line has one material, so textureIndex must be 0");
    }
    _renderer = GetComponent<LineRenderer>();
}

void TextureOffset::OnUpdate() {
    // One axis moves at a time. At speed 10, a frame of 0.02 s takes 0.2 off the offset, which
    // keeps adding up across frames.
    if (_renderer && (isX || isY)) {
        (isX ? offset.x : offset.y) -= speed * Time::Delta();
        _renderer->OwnMaterial().offset = offset;
    }
}

} // namespace Gravelhorn::Scripts
