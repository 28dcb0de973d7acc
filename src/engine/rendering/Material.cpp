/*
 * Lets a material's values be reached by name as well as by field. The built-in names are compared
 * first and lead to plain fields; other names go to the `colors` or `floats` map, where getters
 * use `Read`, which adds nothing, and setters use `Declare`, which adds what is lacking. Textures
 * have no such map, so only the two built-in names work for them.
 */
#include "engine/rendering/Material.h"

#include "engine/rendering/Texture.h"

namespace engine {
namespace {

constexpr std::string_view BaseColor = "_BaseColor";
constexpr std::string_view EmissionColor = "_EmissionColor";
constexpr std::string_view BaseMap = "_BaseMap";
constexpr std::string_view EmissionMap = "_EmissionMap";
constexpr std::string_view Saturation = "_Saturation";

// The comparator `std::less<>` lets `find` take the `string_view` as it is, without building a
// `std::string` for each lookup.
template <class T>
T Read(const std::map<std::string, T, std::less<>>& values, std::string_view name, T fallback) {
    const auto found = values.find(name);
    return found != values.end() ? found->second : fallback;
}

// Returns a reference into the map for the caller to assign to. A `std::string` key is built only
// for a name that is new.
template <class T>
T& Declare(std::map<std::string, T, std::less<>>& values, std::string_view name) {
    const auto found = values.find(name);
    return found != values.end() ? found->second : values[std::string(name)];
}

} // namespace

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("lit", &Material::lit)
        .Field("blend", &Material::blend)
        .Field("color", &Material::color)
        .Field("vertexColors", &Material::vertexColors)
        .Field("texture", &Material::texture)
        .Field("tiling", &Material::tiling)
        .Field("offset", &Material::offset)
        .Field("emission", &Material::emission)
        .Field("emissionTexture", &Material::emissionTexture)
        .Field("glow", &Material::glow)
        .Field("gloss", &Material::gloss)
        .Field("saturation", &Material::saturation)
        .Field("fog", &Material::fog)
        .Field("doubleSided", &Material::doubleSided)
        .Field("decal", &Material::decal)
        .Field("order", &Material::order)
        .Field("colors", &Material::colors)
        .Field("floats", &Material::floats);
}

// Does not tell which kind of value the name has: one that only `floats` holds gives true here,
// yet `GetColor` reads it as white.
bool Material::HasProperty(std::string_view name) const {
    return name == BaseColor || name == EmissionColor || name == BaseMap || name == EmissionMap || name == Saturation ||
           colors.contains(name) || floats.contains(name);
}

Color Material::GetColor(std::string_view name) const {
    return name == BaseColor ? color : name == EmissionColor ? emission : Read(colors, name, Color::White);
}

// The conditional picks the place to write to, a field or a map entry, and the one assignment then
// fills it. `Declare` runs only if neither built-in name matched, so setting "_BaseColor" adds
// nothing to `colors`.
void Material::SetColor(std::string_view name, Color value) {
    (name == BaseColor ? color : name == EmissionColor ? emission : Declare(colors, name)) = value;
}

float Material::GetFloat(std::string_view name) const {
    return name == Saturation ? saturation : Read(floats, name, 0.0f);
}

void Material::SetFloat(std::string_view name, float value) {
    (name == Saturation ? saturation : Declare(floats, name)) = value;
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    return name == BaseMap ? texture : name == EmissionMap ? emissionTexture : nullptr;
}

// A name other than these two is dropped without an error.
void Material::SetTexture(std::string_view name, Ref<Texture> value) {
    if (name == BaseMap) {
        texture = value;
    } else if (name == EmissionMap) {
        emissionTexture = value;
    }
}

const Material& Material::Default() {
    return Service<Material>();
}

} // namespace engine
