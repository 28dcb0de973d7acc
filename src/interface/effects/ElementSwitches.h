#pragma once

#include "core/values/CallbackEvent.h"

namespace TarnwickFPSRuntime::UIModules::UIElements {

/// Switches its object off at creation, unless the active scene is one of those named, letter for letter.
class ElementToggle final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ElementToggle>& type);

private:
    void OnCreate() override;

    std::vector<std::string> vaildScenes;
};

namespace HUD {

/// Switches its object on at one event and off at another. It listens from its creation on, so it must start active.
class UIElementVisibility final : public engine::Component {
public:
    using VisibilityCallback = CoreModules::CallbackEvent<>;

    static void Describe(engine::TypeBuilder<UIElementVisibility>& type);

private:
    void OnCreate() override;

    VisibilityCallback enableCallback;
    VisibilityCallback disableCallback;
};

} // namespace HUD

} // namespace TarnwickFPSRuntime::UIModules::UIElements
