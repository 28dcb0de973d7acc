#include "engine/input/InputBinding.h"

#include "engine/input/InputControl.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace engine {

namespace {

const std::string& ReadControlPath(const Data& data) {
    if (!InputControl::Find(data.AsString())) {
        data.Fail(fmt::format("there is no control \"{}\"", data.AsString()));
    }
    return data.AsString();
}

/// Reads the members that every binding may have; besides those, only `ownKeys` are allowed.
InputBinding ReadOptions(const Data& data, std::array<std::string_view, 2> ownKeys) {
    InputBinding binding;
    for (const Data& member : data.Members()) {
        if (member.Key() == "scale") {
            binding.scale = member.AsFloat();
        } else if (member.Key() == "perSecond") {
            binding.perSecond = member.AsBool();
        } else if (std::ranges::count(ownKeys, member.Key()) == 0) {
            member.Fail(fmt::format("this binding has no member \"{}\"", member.Key()));
        }
    }
    return binding;
}

void ReadComposite(std::vector<InputBinding>& bindings, const Data& data, const char* kind,
                   std::array<std::string_view, 2> parts) {
    InputBinding& head = bindings.emplace_back(ReadOptions(data, parts));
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
    bindings.clear();
    for (const Data& item : data.Items()) {
        if (item.IsString()) {
            bindings.push_back({.path = ReadControlPath(item)});
        } else if (item.Find("positive") != nullptr) {
            ReadComposite(bindings, item, InputBinding::AxisComposite, {"negative", "positive"});
        } else if (item.Find("modifier") != nullptr) {
            ReadComposite(bindings, item, InputBinding::ModifierComposite, {"modifier", "button"});
        } else {
            bindings.emplace_back(ReadOptions(item, {"path"})).path = ReadControlPath(item["path"]);
        }
    }
}

} // namespace engine
