#pragma once

#include "core/utilities/Singleton.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/Rebinding.h"
#include "interface/rebinding/InputBindingsStore.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

enum class CollisionSolving {
    Highlight, ///< Both rows are marked until one of them is rebound.
    Swap,      ///< The other row gets the key that the rebound one had.
};
inline engine::EnumNames NamesOf(CollisionSolving) {
    return "Highlight Swap";
}

/// Two actions that may share a control.
class IgnoreAction {
public:
    static void Describe(engine::TypeBuilder<IgnoreAction>& type);

    IgnoreAction() = default;
    IgnoreAction(std::string a, std::string b) : a(std::move(a)), b(std::move(b)) {}

    /// In either order.
    bool Names(std::string_view one, std::string_view other) const {
        return (a == one && b == other) || (a == other && b == one);
    }

    const std::string& GetA() const { return a; }
    void SetA(std::string value) { a = std::move(value); }
    const std::string& GetB() const { return b; }
    void SetB(std::string value) { b = std::move(value); }

private:
    std::string a;
    std::string b;
};

/// Stands above the rows of a controls screen, and deals with those that are bound to the same control.
class ControlButtonsCollisionsHandler final : public CoreModules::Singleton<ControlButtonsCollisionsHandler> {
public:
    using Field = engine::Ref<InputBindingField>;
    using Collision = std::pair<Field, Field>;

    static void Describe(engine::TypeBuilder<ControlButtonsCollisionsHandler>& type);

    /// Raised once, when every row that was active at its creation has loaded.
    engine::Event<> OnAllControlsLoaded;

    /// Highlights every collision. When swapping, it does nothing.
    void CheckCollisions();
    /// Deals with the collision that a rebinding has caused, if any. `oldKey` is the label that the row had before.
    void CheckRebindCollisions(engine::Rebinding& operation, const engine::InputBinding& binding,
                               const std::string& oldKey);
    /// Forgets the pairs that collide no more. A row stays highlighted for as long as it collides with any other.
    void CheckSolvedCollisions();

    /// The first row that collides with this one, if any.
    Field FindCollision(Field changedBindingField) const;
    /// Paths are compared with their letter case.
    bool IsCollided(Field bindingField1, Field bindingField2) const;
    void HighlightCollision(Field changedBindingField, Field collisedBindingField);
    void Highlight(Field bindingField) const;
    void RemoveHighlight(Field bindingField) const;
    /// Binds a row to the control of its own device that has the label `key`; if that device has none, to
    /// `fallbackPath`.
    void Bind(Field bindingField, const std::string& key, const std::string& fallbackPath);

    engine::Ref<engine::InputActionAsset> GetInputActions() const { return inputActions; }
    void SetInputActions(engine::Ref<engine::InputActionAsset> value) { inputActions = value; }
    const std::string& GetMapName() const { return mapName; }
    void SetMapName(std::string value) { mapName = std::move(value); }
    CollisionSolving GetCollisionSolving() const { return collisionSolving; }
    void SetCollisionSolving(CollisionSolving value) { collisionSolving = value; }
    engine::Color GetDefaultColor() const { return defaultColor; }
    void SetDefaultColor(engine::Color value) { defaultColor = value; }
    engine::Color GetHihlightColor() const { return highlightColor; }
    void SetHighlightColor(engine::Color value) { highlightColor = value; }
    engine::Ref<engine::InputMap> GetMap() const { return map; }
    void SetMap(engine::Ref<engine::InputMap> value) { map = value; }
    int GetProcessorCount() const { return processorCount; }
    void SetProcessorCount(int value) { processorCount = value; }
    int GetLoadedProcessorCount() const { return loadedProcessorCount; }
    void SetLoadedProcessorCount(int value) { loadedProcessorCount = value; }
    const std::vector<Collision>& GetCollisions() const { return collisions; }
    void SetCollisions(std::vector<Collision> value) { collisions = std::move(value); }

private:
    void OnCreate() override;
    engine::Routine WaitProcessorsLoading();
    std::string InteractionsOf(const engine::InputBinding& binding) const;
    bool IsInCollisions(Field bindingField) const;

    engine::Ref<engine::InputActionAsset> inputActions; ///< The same as the input receiver's.
    std::string mapName;
    CollisionSolving collisionSolving = CollisionSolving::Highlight;
    engine::Color defaultColor = engine::Color::White;
    engine::Color highlightColor{1.0f, 0.0f, 0.0f};
    bool compareInteractions = true; ///< An action that is held may then share a control with one that is tapped.
    std::vector<IgnoreAction> ignoreActions;

    engine::Ref<engine::InputMap> map;
    int processorCount = 0;
    int loadedProcessorCount = 0;
    std::vector<Collision> collisions; ///< Highlighted and not yet solved.
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings
