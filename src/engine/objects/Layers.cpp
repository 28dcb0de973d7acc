/*
 * Translates between layer names, layer numbers and masks through one table of 32 names, in which
 * the index is the layer number. The table is the project asset's when that is found and the
 * built-in one otherwise. As the asset loads, OnAfterDeserialize writes its members into an array
 * that already holds the built-in names.
 */
#include "engine/objects/Layers.h"

#include "engine/objects/LayerNames.h"

#include <algorithm>

namespace engine {
namespace {

struct LayerTable {
    LayerNames builtIn;
    Ref<LayerNames> project = Assets::Find<LayerNames>("Project/Layers");
};

const std::array<std::string, Layers::Count>& Names() {
    const LayerTable& table = Service<LayerTable>();
    return table.project ? table.project->names : table.builtIn.names;
}

int ReadNumber(const Data& data) {
    if (data.AsInt() < 0 || data.AsInt() >= Layers::Count) {
        data.Fail(fmt::format("layers run from 0 to {}", Layers::Count - 1));
    }
    return data.AsInt();
}

} // namespace

void LayerNames::Describe(TypeBuilder<LayerNames>& type) {
    type.Field("layers", &LayerNames::layers);
}

void LayerNames::OnAfterDeserialize() {
    for (const Data& layer : layers.Members()) {
        // The array starts with 0, 2 and 5 filled, so data that gives 5 to any name fails here, as
        // does using one number twice.
        std::string& name = names[ReadNumber(layer)];
        if (!name.empty()) {
            layer.Fail(fmt::format("layer {} is already '{}'", layer.AsInt(), name));
        }
        name = layer.Key();
    }
}

std::optional<int> Layers::Find(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    // Unnamed slots hold empty strings; without the first test an empty name would match layer 1
    // of the built-in table.
    return name.empty() || found == Names().end() ? std::nullopt : std::optional<int>(found - Names().begin());
}

const std::string& Layers::NameOf(int layer) {
    // Throws std::out_of_range outside 0 to 31, where a mask would wrap the number.
    return Names().at(layer);
}

int Layers::Read(const Data& data) {
    if (data.IsNumber()) {
        return ReadNumber(data);
    }
    const std::optional<int> layer = Find(data.AsString());
    if (!layer) {
        data.Fail(fmt::format("unknown layer '{}'; Project/Layers.json names them", data.AsString()));
    }
    return *layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        if (const std::optional<int> layer = Layers::Find(name)) {
            mask = mask.With(*layer);
        }
    }
    return mask;
}

void ReadPlain(LayerMask& value, const Data& data) {
    value = {};
    if (data.IsObject()) {
        data.AllowOnly({"except"});
        // Reading recursively lets "except" take any form a mask can. With ["UI"] it yields 0x20,
        // which inverts to 0xFFFFFFDF.
        ReadPlain(value, data["except"]);
        value = ~value;
    } else if (data.IsArray()) {
        for (const Data& layer : data.Items()) {
            value = value.With(Layers::Read(layer));
        }
    } else if (data.AsString() == "Everything") {
        value = LayerMask::Everything();
    } else if (data.AsString() != "Nothing") {
        value = value.With(Layers::Read(data));
    }
}

} // namespace engine
