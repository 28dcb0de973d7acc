/*
 * Settles which material a renderer is drawn with and calls `OnLookChanged` when its tint or
 * material is replaced, so that derived classes can react.
 */
#include "engine/rendering/Renderer.h"

namespace engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("material", &Renderer::material)
        .Field("tint", &Renderer::tint)
        .Method("SetTint", &Renderer::SetTint)
        .Method("SetAlpha", &Renderer::SetAlpha);
}

void Renderer::SetTint(Color value) {
    // `std::exchange` yields the old tint, so setting the same one again reports no change.
    if (std::exchange(tint, value) != value) {
        OnLookChanged();
    }
}

void Renderer::SetSharedMaterial(Ref<Material> value) {
    material = value;
    ownMaterial.reset();
    OnLookChanged();
}

Material& Renderer::OwnMaterial() {
    if (!ownMaterial) {
        // With no own copy yet, `DrawnMaterial` gives the shared material or the default to copy
        // from.
        ownMaterial = std::make_unique<Material>(DrawnMaterial());
        OnLookChanged();
    }
    return *ownMaterial;
}

const Material& Renderer::DrawnMaterial() const {
    return ownMaterial ? *ownMaterial : material ? *material : DefaultMaterial();
}

} // namespace engine
