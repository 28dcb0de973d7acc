#pragma once

#include "engine/Engine.h"

#include <map>

namespace engine {

class Texture;

enum class BlendMode {
    Opaque,
    Alpha,   ///< See-through by its alpha; drawn after everything opaque, far to near, and casts no shadow.
    Additive ///< Adds its light to what is behind: flashes, sparks, tracers.
};
inline EnumNames NamesOf(BlendMode) {
    return "Opaque Alpha Additive";
}

/// How a surface looks: `color` times the vertex colour times the texture, lit or not, plus emission.
///
/// Its values can also be reached by name: the colours "_BaseColor" and "_EmissionColor", the textures "_BaseMap" and
/// "_EmissionMap", the float "_Saturation", and whatever `colors` and `floats` declare.
class Material final : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    bool lit = true;
    BlendMode blend = BlendMode::Opaque;
    Color color = Color::White;
    bool vertexColors = true;
    Ref<Texture> texture;
    Vec2 tiling{1.0f}; ///< Scales the texture coordinates, before `offset` moves them.
    Vec2 offset;
    Color emission = Color::Black; ///< Light of its own, times `emissionTexture` if there is one.
    Ref<Texture> emissionTexture;
    float glow = 0.0f;       ///< 0..1: how far it shows its own colours whatever the light.
    float gloss = 0.0f;      ///< 0..1: the strength of the sun's highlight.
    float saturation = 1.0f; ///< 0 is grey.
    bool fog = true;
    bool doubleSided = false; ///< Otherwise only a face's front is drawn.
    bool decal = false;       ///< Wins over a surface that it lies on.
    int order = 0;            ///< Among see-through things, a higher one is drawn later whatever its distance.
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;

    bool HasProperty(std::string_view name) const;
    /// An unknown name reads as white, 0 or none. Writing an unknown colour or float declares it.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Ref<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Ref<Texture> value);

    /// Lit, opaque and white: what a renderer without a material is drawn with.
    static const Material& Default();
};

} // namespace engine
