#pragma once

#include "engine/input/InputAction.h"

#include <span>

namespace engine {

/// Actions that are switched on and off together.
class InputMap final : public Object {
public:
    static void Describe(TypeBuilder<InputMap>& type);

    const std::string& Name() const { return name; }
    std::span<InputAction> Actions() { return actions; }
    /// Empty if there is none. Names ignore case.
    Ref<InputAction> FindAction(std::string_view actionName);

    /// Whether any of its actions is enabled.
    bool IsEnabled() const;
    void Enable();
    void Disable();

private:
    std::string name;
    std::vector<InputAction> actions;
};

/// A game's maps of actions; docs/input.md has the format.
class InputActionAsset final : public Asset {
public:
    static void Describe(TypeBuilder<InputActionAsset>& type);

    /// Empty if there is none. Names ignore case.
    Ref<InputMap> FindMap(std::string_view mapName);
    /// By "Map/Action", or by an action's name alone in the first map that has it. Empty if there is none.
    Ref<InputAction> FindAction(std::string_view actionPath);

    /// Enables every map.
    void Enable();

private:
    std::vector<InputMap> maps;
};

} // namespace engine
