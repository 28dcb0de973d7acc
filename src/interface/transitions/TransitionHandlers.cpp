/*
 * Holds two companions of Transition. The shader handler gives its graphic a private material copy
 * unless told to share, subscribes to a transition's steps at start, and moves one material float
 * with each step. The procedural handler keeps a list of transitions from its last refresh and
 * passes each fade call on to them.
 */
#include "interface/transitions/TransitionHandlers.h"

#include "engine/ui/Graphic.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements::Animation {

void UIShaderTransitionHandler::Describe(TypeBuilder<UIShaderTransitionHandler>& type) {
    using Self = UIShaderTransitionHandler;
    type.Field("property", &Self::property).Field("value", &Self::value).Field("sharedMaterial", &Self::sharedMaterial);
}

void UIShaderTransitionHandler::OnCreate() {
    Graphic& graphic = *GetComponent<Graphic>();
    material = original = graphic.GetMaterial();
    if (material && !sharedMaterial) {
        // `copy` owns the clone, while `material` only refers to it.
        copy = Assets::Clone(*original);
        material = copy.get();
        graphic.SetMaterial(material);
    }
}

void UIShaderTransitionHandler::OnStart() {
    const Ref<Transition> transition = GetComponentInParent<Transition>();
    // Blend uses the material without a test, so it is subscribed only when the material and its
    // property exist.
    if (transition && material && material->HasProperty(property)) {
        transition->OnFadeInCallback.Add(this, &UIShaderTransitionHandler::OnFadeIn);
        transition->OnFadeOutCallback.Add(this, &UIShaderTransitionHandler::OnFadeOut);
    }
}

void UIShaderTransitionHandler::OnDestroy() {
    // The clone dies with this component, so the graphic must get its original back. Without a
    // clone, nothing was swapped.
    if (const Ref<Graphic> graphic = GetComponent<Graphic>(); graphic && copy) {
        graphic->SetMaterial(original);
    }
}

void UIShaderTransitionHandler::Blend(float target, float share) {
    // Starts from the current float: towards 0.8, shares of 0.5 and 0.75 take it from 0 to 0.4 and
    // then 0.7.
    material->SetFloat(property, Lerp(material->GetFloat(property), target, share));
}

void ProceduralTransitionHandler::Describe(TypeBuilder<ProceduralTransitionHandler>& type) {
    using Self = ProceduralTransitionHandler;
    type.Method("Refresh", &Self::Refresh).Method("FadeIn", &Self::FadeIn).Method("FadeOut", &Self::FadeOut);
}

void ProceduralTransitionHandler::ForEach(void (Transition::*fade)()) {
    // A copy, because a listener of a fade's first step may refresh the list.
    for (const Ref<Transition>& transition : std::vector(transitions)) {
        // A transition may have been destroyed since the last refresh.
        if (transition) {
            (*transition.*fade)();
        }
    }
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements::Animation
