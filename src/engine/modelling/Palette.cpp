/*
 * Resolves colour names to colours while a model is read. `Define` and `ImposedBy` both go through
 * `Add`, which reads each value with the names known so far and stores the finished colour, so
 * later changes to a name do not reach colours derived from it. The `imposed` flag decides who
 * wins when a name is defined again.
 */
#include "engine/modelling/Palette.h"

#include "engine/modelling/Notation.h"

#include <charconv>

namespace engine {

void Palette::Describe(TypeBuilder<Palette>& type) {
    type.Field("colors", &Palette::colors);
}

namespace modelling {

Color Brightened(const Color& color, float factor) {
    return color * Color{factor, factor, factor};
}

void ColorNames::Define(const Data& palette, Seed seed) {
    Add(palette, seed, false);
}

ColorNames ColorNames::ImposedBy(const Data* palette, Seed seed) const {
    ColorNames names = *this;
    if (palette != nullptr) {
        // Added before the mesh's own names are erased, so the palette may still refer to them:
        // "brick*0.8" is already a plain colour when "brick" goes.
        names.Add(*palette, seed, true);
    }
    std::erase_if(names.entries, [](const auto& entry) { return !entry.second.imposed; });
    return names;
}

void ColorNames::Add(const Data& palette, Seed seed, bool imposed) {
    if (palette.IsArray()) {
        for (const Data& item : palette.Items()) {
            Add(item, seed, imposed);
        }
    } else if (palette.IsString()) {
        Add(ValueOf<Ref<Palette>>(palette)->Colors(), seed, imposed);
    } else if (!palette.IsNull()) {
        for (const Data& member : palette.Members()) {
            // Read before `entries[...]` creates the entry, so a name can build on its own former
            // value. Seeding by key keeps one name's pick independent of the others.
            const Color color = Read(member, seed.For(member.Key()));
            // An imposed palette overwrites anything, even names imposed earlier; an ordinary one
            // leaves imposed names alone.
            if (Entry& entry = entries[member.Key()]; imposed || !entry.imposed) {
                entry = {color, imposed};
            }
        }
    }
}

Color ColorNames::Read(const Data& color, Seed seed) const {
    // A list that starts with a string is a choice; one of numbers is a single colour and goes to
    // `ValueOf`.
    if (color.IsArray() && !color.Items().empty() && color.Items().front().IsString()) {
        return Parse(seed.Pick(color.Items()));
    }
    return color.IsString() ? Parse(color) : ValueOf<Color>(color);
}

Color ColorNames::Parse(const Data& color) const {
    const std::string_view text = color.AsString();
    const std::string_view name = text.substr(0, text.find('*'));
    float brightness = 1.0f;
    if (name.size() < text.size()) {
        const char* end = text.data() + text.size();
        const auto result = std::from_chars(text.data() + name.size() + 1, end, brightness);
        // The number must fill the rest of the text: "brick*0.8" passes, "brick*" and "brick*0.8x"
        // fail.
        if (result.ec != std::errc() || result.ptr != end) {
            color.Fail(fmt::format("expected a number after the '*' of '{}'", text));
        }
    }
    const auto entry = entries.find(name);
    // Palette names come first, so an entry can even take over a text that would read as
    // hexadecimal.
    const std::optional<Color> base = entry != entries.end() ? entry->second.color : Color::FromHex(name);
    if (!base) {
        color.Fail(fmt::format("'{}' is neither a colour of the palette nor #rrggbb", name));
    }
    return Brightened(*base, brightness);
}

} // namespace modelling
} // namespace engine
