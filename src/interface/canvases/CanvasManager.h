#pragma once

#include "interface/canvases/CanvasProperty.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Opens and closes menus by their input actions. One is open at a time: a canvas of the same or a higher order takes
/// its place, and a press for one of a lower order is ignored meanwhile. Once it has been enabled it hears presses,
/// also while disabled.
class CanvasManager final : public engine::Component {
public:
    using CanvasProperty = SystemModules::CanvasProperty;
    using Property = std::shared_ptr<CanvasProperty>;

    static void Describe(engine::TypeBuilder<CanvasManager>& type);

    /// Handles each property of that action in turn.
    void OnPerformedAction(const engine::InputContext& context);

    void AddProperty(Property property);
    void RemoveProperty(const Property& property);
    void RemoveProperty(int index) { RemoveProperty(GetProperty(index)); }
    void ClearProperties();
    /// The first property of that canvas; false and none if there is none.
    bool TryGetCanvasProperty(engine::Ref<engine::Canvas> canvas, Property& property) const;

    /// The one that a press opened last. It may have been closed since.
    engine::Ref<CanvasProperty> GetActiveProperty() const { return activeProperty; }

    // Unlike adding and removing, the setters neither prepare nor release a property. A bad index throws.
    const std::vector<Property>& GetProperties() const { return properties; }
    void SetProperties(std::vector<Property> value) { properties = std::move(value); }
    Property GetProperty(int index) const { return properties.at(static_cast<std::size_t>(index)); }
    void SetProperty(int index, Property value) { properties.at(static_cast<std::size_t>(index)) = std::move(value); }
    int GetPropertyCount() const { return static_cast<int>(properties.size()); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ClearProperties(); }

    void Listen(const CanvasProperty& property);
    void Press(CanvasProperty& property);
    /// For one that has left the list.
    void Release(CanvasProperty& property);

    std::vector<Property> properties;
    engine::Ref<CanvasProperty> activeProperty;
};

} // namespace TarnwickFPSRuntime::SystemModules
