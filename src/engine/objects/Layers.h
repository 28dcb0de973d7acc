#pragma once

#include "engine/types/Data.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The names of the 32 layers: three built in, the rest from the asset "Project/Layers".
class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2; ///< "Ignore Raycast"
    static constexpr int UI = 5;

    static std::optional<int> Find(std::string_view name);
    /// Empty for a layer without a name.
    static const std::string& NameOf(int layer);
    /// A layer given in data by name or number.
    static int Read(const Data& data);
};

/// A set of layers. In data: "Everything", "Nothing", a layer's name, a list of names, or `{ "except": [...] }`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    /// What physics queries hit unless told otherwise.
    static constexpr LayerMask DefaultRaycast() { return Everything().Without(Layers::IgnoreRaycast); }
    /// Unknown names are passed over.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    /// Layer numbers wrap at 32.
    constexpr bool Has(int layer) const { return (bits & Bit(layer)) != 0; }
    constexpr LayerMask With(int layer) const { return {bits | Bit(layer)}; }
    constexpr LayerMask Without(int layer) const { return {bits & ~Bit(layer)}; }

    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    bool operator==(const LayerMask&) const = default;

private:
    static constexpr std::uint32_t Bit(int layer) { return 1u << (layer & 31); }
};

void ReadPlain(LayerMask& value, const Data& data);

} // namespace engine
