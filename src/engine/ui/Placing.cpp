/*
 * Reads insets, alignments and anchors from data, in their short and long forms. ReadFour brings
 * the numeric forms to four numbers, and names are looked up in two tables. Anchors try the
 * stretch presets first and leave other names to the reader of `Align`, which also reports unknown
 * ones.
 */
#include "engine/ui/Placing.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// In the order of `Align`.
constexpr std::array<std::string_view, 9> SpotNames{"top-left", "top",         "top-right", "left",        "center",
                                                    "right",    "bottom-left", "bottom",    "bottom-right"};

struct StretchPreset {
    std::string_view name;
    Anchors anchors;
};

// On an axis where both corners agree the rectangle is pinned, elsewhere it stretches:
// "top-stretch" spans x from 0 to 1 and stays at y = 1.
constexpr std::array<StretchPreset, 7> StretchPresets{{{"stretch", {{0, 0}, {1, 1}}},
                                                       {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
                                                       {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
                                                       {"top-stretch", {{0, 1}, {1, 1}}},
                                                       {"bottom-stretch", {{0, 0}, {1, 0}}},
                                                       {"left-stretch", {{0, 0}, {0, 1}}},
                                                       {"right-stretch", {{1, 0}, {1, 1}}}}};

/// Four numbers; a pair is repeated, and one number stands for all.
Vec4 ReadFour(const Data& data) {
    if (data.IsArray() && data.Items().size() == 2) {
        Vec2 pair;
        ReadPlain(pair, data);
        // For insets, [8, 4] becomes left 8, top 4, right 8, bottom 4. For anchors, it makes both
        // corners the same point.
        return {pair, pair};
    }
    Vec4 numbers;
    ReadPlain(numbers, data);
    return numbers;
}

} // namespace

void ReadPlain(Insets& value, const Data& data) {
    const Vec4 numbers = ReadFour(data);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(Align& value, const Data& data) {
    const auto* name = std::ranges::find(SpotNames, data.AsString());
    if (name == SpotNames.end()) {
        data.Fail(fmt::format("\"{}\" is not a spot such as \"top-left\", \"right\" or \"center\"", data.AsString()));
    }
    // The position in the table is the enum's value, so both must keep the same order: "bottom" is
    // at 7, which is Align::Bottom.
    value = static_cast<Align>(name - SpotNames.begin());
}

void ReadPlain(Anchors& value, const Data& data) {
    if (!data.IsString()) {
        const Vec4 numbers = ReadFour(data);
        value = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
    } else if (const auto* preset = std::ranges::find(StretchPresets, data.AsString(), &StretchPreset::name);
               preset != StretchPresets.end()) {
        value = preset->anchors;
    } else {
        Align spot{};
        ReadPlain(spot, data);
        value = Anchors::At(spot);
    }
}

} // namespace engine
