/*
 * Reads an action's bindings from data into a flat list, in which a composite takes three entries
 * in a row: its head and then its two parts. InputAction finds the parts by their distance from
 * the head, so this order must hold. Control paths are checked while reading, whereas an override
 * set later is not.
 */
#include "engine/input/InputBinding.h"

#include "engine/input/InputControl.h"

#include <fmt/format.h>

#include <array>

namespace engine {

namespace {

const std::string& ReadControlPath(const Data& data) {
    if (!InputControl::Find(data.AsString())) {
        data.Fail(fmt::format("there is no control \"{}\"", data.AsString()));
    }
    return data.AsString();
}

InputBinding ReadScaling(const Data& data) {
    InputBinding binding;
    if (const Data* scale = data.Find("scale")) {
        binding.scale = scale->AsFloat();
    }
    if (const Data* perSecond = data.Find("perSecond")) {
        binding.perSecond = perSecond->AsBool();
    }
    return binding;
}

void ReadComposite(std::vector<InputBinding>& bindings, const Data& data, const char* kind,
                   std::array<std::string_view, 2> parts) {
    data.AllowOnly({parts[0], parts[1], "scale", "perSecond"});
    // Scale and perSecond go on the head alone, because only the head's are applied to the
    // combined value. The reference must not be used once the parts are pushed, as the vector may
    // move its entries.
    InputBinding& head = bindings.emplace_back(ReadScaling(data));
    head.path = kind;
    head.isComposite = true;
    for (const std::string_view part : parts) {
        bindings.push_back({.path = ReadControlPath(data[part]), .name = std::string(part), .isPartOfComposite = true});
    }
}

} // namespace

std::string InputBinding::DisplayString() const {
    const std::optional<InputControl> control = InputControl::Find(EffectivePath());
    return control ? control->DisplayName() : "";
}

void Codec<std::vector<InputBinding>>::Read(std::vector<InputBinding>& bindings, const Data& data, Reader&) {
    // Reading replaces the earlier bindings and does not add to them.
    bindings.clear();
    for (const Data& item : data.Items()) {
        if (item.IsString()) {
            bindings.push_back({.path = ReadControlPath(item)});
        } else if (item.Find("positive") != nullptr) {
            ReadComposite(bindings, item, InputBinding::AxisComposite, {"negative", "positive"});
        } else if (item.Find("modifier") != nullptr) {
            ReadComposite(bindings, item, InputBinding::ModifierComposite, {"modifier", "button"});
        } else {
            item.AllowOnly({"path", "scale", "perSecond"});
            bindings.emplace_back(ReadScaling(item)).path = ReadControlPath(item["path"]);
        }
    }
}

} // namespace engine
