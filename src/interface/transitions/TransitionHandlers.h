#pragma once

#include "engine/rendering/Material.h"
#include "interface/transitions/Transition.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::Animation {

/// Has a float of its graphic's material follow the transition on its own object or above it.
class UIShaderTransitionHandler final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIShaderTransitionHandler>& type);

    void OnFadeIn(float smooth) { Blend(value, smooth); }
    void OnFadeOut(float smooth) { Blend(0.0f, smooth); }

    /// The material that it writes.
    engine::Ref<engine::Material> GetMaterial() const { return material; }
    float GetValue() const { return value; }
    void SetValue(float newValue) { value = newValue; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Blend(float target, float share);

    std::string property;        ///< If the material has none of that name, nothing happens.
    float value = 0.0f;          ///< When faded in.
    bool sharedMaterial = false; ///< Writes the material itself, for all its users, and not a copy.

    engine::Ref<engine::Material> material;
    engine::Ref<engine::Material> original;
    std::unique_ptr<engine::Material> copy;
};

/// Fades every transition on its object and below it.
/// @deprecated Use Group Transition component instead.
class ProceduralTransitionHandler final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ProceduralTransitionHandler>& type);

    /// Looks for the transitions again, on active objects.
    void Refresh() { transitions = GetComponentsInChildren<Transition>(); }
    void FadeIn() { ForEach(&Transition::FadeIn); }
    void FadeOut() { ForEach(&Transition::FadeOut); }

private:
    void OnCreate() override { Refresh(); }
    void ForEach(void (Transition::*fade)());

    std::vector<engine::Ref<Transition>> transitions;
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::Animation
