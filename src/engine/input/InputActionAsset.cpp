/*
 * Finds actions by name and switches them on and off in groups. An asset holds maps and a map
 * holds actions, both by value; lookups go through FindNamed, and enabling is passed down to each
 * action.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/input/Names.h"

namespace engine {

namespace {

template <class T>
Ref<T> FindNamed(std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [&](const T& item) { return SameInputName(item.Name(), name); });
    // Refers to the element inside the vector, not to a copy, so enabling the result enables the
    // map's own action. Of several items with the same name, the first is found.
    return found == items.end() ? nullptr : &*found;
}

} // namespace

void InputMap::Describe(TypeBuilder<InputMap>& type) {
    type.Field("name", &InputMap::name).Field("actions", &InputMap::actions);
}

Ref<InputAction> InputMap::FindAction(std::string_view actionName) {
    return FindNamed(actions, actionName);
}

bool InputMap::IsEnabled() const {
    return std::ranges::any_of(actions, &InputAction::IsEnabled);
}

void InputMap::Enable() {
    // Actions that are already enabled return at once, so a partly enabled map can be enabled
    // again without disturbing a press.
    std::ranges::for_each(actions, &InputAction::Enable);
}

void InputMap::Disable() {
    std::ranges::for_each(actions, &InputAction::Disable);
}

void InputActionAsset::Describe(TypeBuilder<InputActionAsset>& type) {
    type.Field("maps", &InputActionAsset::maps);
}

Ref<InputMap> InputActionAsset::FindMap(std::string_view mapName) {
    return FindNamed(maps, mapName);
}

Ref<InputAction> InputActionAsset::FindAction(std::string_view actionPath) {
    // "Player/Jump" splits at index 6 into the map "Player" and the action "Jump". If that map is
    // lacking, the other maps are not tried.
    if (const std::size_t slash = actionPath.find('/'); slash != std::string_view::npos) {
        const Ref<InputMap> map = FindMap(actionPath.substr(0, slash));
        return map ? map->FindAction(actionPath.substr(slash + 1)) : nullptr;
    }
    for (InputMap& map : maps) {
        if (const Ref<InputAction> action = map.FindAction(actionPath)) {
            return action;
        }
    }
    return nullptr;
}

void InputActionAsset::Enable() {
    std::ranges::for_each(maps, &InputMap::Enable);
}

} // namespace engine
