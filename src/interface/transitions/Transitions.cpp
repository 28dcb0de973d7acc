/*
 * Supplies the visible part of three fades: the alpha of one graphic, of a group, or of a list of
 * graphics with a maximum each. The base class calls the fade hooks with the curve's value at
 * every step. The hooks blend from the present alpha and store no starting value, so a fade can
 * turn round midway without a jump. The group can also switch its interaction along with the fade.
 */
#include "interface/transitions/Transitions.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements::Animation {

namespace {

// The share applies to what is left, not to the whole way: from 0 towards 1, shares of 0.5 and
// 0.75 give 0.5 and then 0.875.
void BlendAlpha(Graphic& graphic, float target, float share) {
    graphic.SetAlpha(Lerp(graphic.GetColor().a, target, share));
}

} // namespace

void SingleTransition::Describe(TypeBuilder<SingleTransition>& type) {
    type.Base<Transition>().Field("element", &SingleTransition::element).Field("maxAlpha", &SingleTransition::maxAlpha);
}

void SingleTransition::OnFadeIn(float smooth) {
    BlendAlpha(*element, maxAlpha, smooth);
}

void SingleTransition::OnFadeOut(float smooth) {
    BlendAlpha(*element, 0.0f, smooth);
}

void GroupTransition::Describe(TypeBuilder<GroupTransition>& type) {
    type.Base<Transition>()
        .Field("group", &GroupTransition::group)
        .Field("maxAlpha", &GroupTransition::maxAlpha)
        .Field("handleInteraction", &GroupTransition::handleInteraction)
        .Method("SetInteract", &GroupTransition::SetInteract);
}

void GroupTransition::SetInteract(bool value) {
    group->SetInteractable(value);
    group->SetBlocksTouches(value);
}

void GroupTransition::OnStart() {
    // Without this call the bound completion events would not be invoked.
    Transition::OnStart();
    if (handleInteraction) {
        // The starting state follows the alpha at this moment, and anything other than exactly
        // zero counts as shown.
        SetInteract(group->Alpha() != 0.0f);
        OnFadeInCompleteCallback.Add(this, [this] { SetInteract(true); });
        OnFadeOutCompleteCallback.Add(this, [this] { SetInteract(false); });
    }
}

void GroupTransition::OnFadeIn(float smooth) {
    group->SetAlpha(Lerp(group->Alpha(), maxAlpha, smooth));
}

void GroupTransition::OnFadeOut(float smooth) {
    if (handleInteraction) {
        // Interaction goes off at the first step, not at the end. If a fade-in replaces this fade,
        // it stays off until that one completes.
        SetInteract(false);
    }
    group->SetAlpha(Lerp(group->Alpha(), 0.0f, smooth));
}

void GraphicElement::Describe(TypeBuilder<GraphicElement>& type) {
    type.Field("source", &GraphicElement::source).Field("maxAlpha", &GraphicElement::maxAlpha);
}

void CollectionTransition::Describe(TypeBuilder<CollectionTransition>& type) {
    type.Base<Transition>().Field("elements", &CollectionTransition::elements);
}

void CollectionTransition::OnFadeIn(float smooth) {
    for (const GraphicElement& element : elements) {
        // Every element needs a source, which is dereferenced here.
        BlendAlpha(*element.GetSource(), element.GetMaxAlpha(), smooth);
    }
}

void CollectionTransition::OnFadeOut(float smooth) {
    for (const GraphicElement& element : elements) {
        // The maximum plays no part on the way out, as all elements head for zero.
        BlendAlpha(*element.GetSource(), 0.0f, smooth);
    }
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements::Animation
