#pragma once

#include "engine/rendering/Material.h"

#include <memory>

namespace engine {

/// Base of every component that cameras draw. Disabling it hides it.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// Multiplies the material's colour, for this renderer alone.
    Color Tint() const { return tint; }
    void SetTint(Color value);
    /// The tint's alpha, which fades a see-through material.
    void SetAlpha(float alpha) { SetTint(tint.WithAlpha(alpha)); }

    /// The asset, which others may use too; possibly none.
    Ref<Material> SharedMaterial() const { return material; }
    /// Also drops the renderer's own copy.
    void SetSharedMaterial(Ref<Material> value);
    /// A copy of the shared material that only this renderer uses, made on first call: the way to override a property
    /// for one object. Renderers whose materials differ only in the amounts of their colours, emission or saturation
    /// are still drawn together, so long as all or none of them have emission or a saturation other than 1.
    Material& OwnMaterial();
    bool HasOwnMaterial() const { return ownMaterial != nullptr; }
    /// Its own material, else the shared one, else the default.
    const Material& DrawnMaterial() const;

    /// A box around what it draws, in the world.
    virtual Bounds WorldBounds() const = 0;

protected:
    /// What it is drawn with when it has no material.
    virtual const Material& DefaultMaterial() const { return Material::Default(); }
    virtual void OnLookChanged() {}

private:
    Ref<Material> material;
    std::unique_ptr<Material> ownMaterial;
    Color tint = Color::White;
};

} // namespace engine
