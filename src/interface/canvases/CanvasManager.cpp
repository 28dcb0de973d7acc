/*
 * Turns performed input actions into the opening and closing of canvases. A property has to be
 * initialised before it is listened to, since that step finds its action. A press then goes
 * through OnPerformedAction to Press, which weighs the property against activeProperty by order.
 * Leaving the list goes through Release, which also clears activeProperty if it was that one.
 */
#include "interface/canvases/CanvasManager.h"

#include <algorithm>

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

namespace {

/// Takes the list by value, because showing or hiding a canvas runs hooks that may change it.
void ForEach(std::vector<CanvasManager::Property> properties, auto visit) {
    for (const CanvasManager::Property& property : properties) {
        if (property) {
            std::invoke(visit, *property);
        }
    }
}

} // namespace

void CanvasManager::Describe(TypeBuilder<CanvasManager>& type) {
    type.Field("properties", &CanvasManager::properties);
}

void CanvasManager::OnCreate() {
    ForEach(properties, &CanvasProperty::Inititalize);
}

void CanvasManager::OnEnable() {
    ForEach(properties, [this](const CanvasProperty& property) { Listen(property); });
}

void CanvasManager::OnDisable() {
    ForEach(properties, &CanvasProperty::UnlockInputMaps);
}

void CanvasManager::OnPerformedAction(const InputContext& context) {
    // A canvas can close without the manager, for example when its held action is released. If it
    // still counted as active, its order would go on blocking lower canvases.
    if (activeProperty && !activeProperty->IsActive()) {
        activeProperty = nullptr;
    }
    // Properties that share an action are handled in list order. With orders 1 and 2 and none
    // open, the first opens and the second at once takes its place; on the next press the first is
    // ignored and the second closes.
    ForEach(properties, [&](CanvasProperty& property) {
        if (property.GetInputAction() == &context.action) {
            Press(property);
        }
    });
}

void CanvasManager::Press(CanvasProperty& property) {
    if (activeProperty == &property) {
        property.Toggle();
        return;
    }
    if (activeProperty) {
        if (property.GetOrder() < activeProperty->GetOrder()) {
            return;
        }
        // Closing comes before opening because both touch the time scale. From scale 1, the old
        // canvas puts back 1 and the new one stores that 1. The other way round, the new one would
        // store the frozen 0 and bring it back when it closes.
        activeProperty->Toggle(false);
    }
    property.Toggle(true);
    activeProperty = property;
}

void CanvasManager::AddProperty(Property property) {
    CanvasProperty& added = *Ref<CanvasProperty>(property.get());
    added.Inititalize();
    Listen(added);
    properties.push_back(std::move(property));
}

void CanvasManager::RemoveProperty(const Property& property) {
    if (const auto found = std::ranges::find(properties, property); found != properties.end()) {
        // This copy keeps the property alive through Release, even if the argument refers to the
        // very element that is erased.
        const Property removed = *found;
        // Erased before Release, which would otherwise find the property itself among those that
        // still use the action and keep the subscription.
        properties.erase(found);
        if (removed) {
            Release(*removed);
        }
    }
}

void CanvasManager::ClearProperties() {
    // Empties the list first, so Release sees no other user of an action, while the moved-out list
    // keeps the properties alive until all are released.
    ForEach(std::exchange(properties, {}), [this](CanvasProperty& property) { Release(property); });
}

bool CanvasManager::TryGetCanvasProperty(Ref<Canvas> canvas, Property& property) const {
    const auto found =
        std::ranges::find_if(properties, [&](const Property& each) { return each && each->GetCanvas() == canvas; });
    property = found != properties.end() ? *found : nullptr;
    return property != nullptr;
}

void CanvasManager::Listen(const CanvasProperty& property) {
    if (const Ref<InputAction> action = property.GetInputAction()) {
        action->OnPerformed.Add(this, &CanvasManager::OnPerformedAction);
    }
}

void CanvasManager::Release(CanvasProperty& property) {
    // Gives back input and time only; the canvas itself is not hidden.
    property.DisableInteractions();
    if (activeProperty == &property) {
        activeProperty = nullptr;
    }
    const Ref<InputAction> action = property.GetInputAction();
    const auto sharesAction = [&](const Property& other) { return other && other->GetInputAction() == action; };
    if (action && std::ranges::none_of(properties, sharesAction)) {
        action->OnPerformed.Remove(this, &CanvasManager::OnPerformedAction);
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
