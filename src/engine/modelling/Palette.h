#pragma once

#include "engine/Engine.h"
#include "engine/modelling/Seed.h"

#include <map>
#include <string>

namespace engine {

/// Named colours that several meshes share: `{ "$type": "Palette", "colors": { "brick": "#b5533c" } }`.
class Palette final : public Asset {
public:
    static void Describe(TypeBuilder<Palette>& type);

    const Data& Colors() const { return colors; }

private:
    Data colors;
};

namespace modelling {

/// The colour names in force at one place of a model.
class ColorNames {
public:
    /// Adds the names of a "palette" member: an object of colours, the path of a `Palette`, or a list of those.
    void Define(const Data& palette, Seed seed);
    /// The names that an included mesh starts with: those of `palette`, if given, and any that were imposed on this
    /// mesh in turn. The included mesh cannot redefine them.
    ColorNames ImposedBy(const Data* palette, Seed seed) const;

    /// Reads a colour: hexadecimal or a name, perhaps with "*brightness" after it; or one of a list, by `seed`.
    Color Read(const Data& color, Seed seed) const;

private:
    struct Entry {
        Color color;
        bool imposed = false;
    };

    void Add(const Data& palette, Seed seed, bool imposed);
    Color Parse(const Data& color) const;

    std::map<std::string, Entry, std::less<>> entries;
};

/// Multiplies red, green and blue.
Color Brightened(const Color& color, float factor);

} // namespace modelling
} // namespace engine
