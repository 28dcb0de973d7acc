/*
 * Runs fades as coroutines that work out the progress and leave the visible change to a subclass.
 * FadeIn and FadeOut start their routine on one shared coroutine object, so the later call wins.
 * Each frame, Fade advances the time, puts it through the curve and hands the result to Step. When
 * the time is up, the completion event is raised, which also invokes the bound event hooked up in
 * OnStart.
 */
#include "interface/transitions/Transition.h"

#include "interface/transitions/Timing.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements::Animation {

void Transition::Describe(TypeBuilder<Transition>& type) {
    type.Field("duration", &Transition::duration)
        .Field("curve", &Transition::curve)
        .Field("onFadeInCompleteEvent", &Transition::onFadeInCompleteEvent)
        .Field("onFadeOutCompleteEvent", &Transition::onFadeOutCompleteEvent)
        .Field("awakeAction", &Transition::awakeAction)
        .Method("FadeIn", &Transition::FadeIn)
        .Method("FadeOut", &Transition::FadeOut)
        .Event("OnFadeInCallback", &Transition::OnFadeInCallback)
        .Event("OnFadeOutCallback", &Transition::OnFadeOutCallback)
        .Event("OnFadeInCompleteCallback", &Transition::OnFadeInCompleteCallback)
        .Event("OnFadeOutCompleteCallback", &Transition::OnFadeOutCompleteCallback);
}

void Transition::OnCreate() {
    // The transition that GetComponent finds stays. Another one destroys itself and skips its
    // awake action.
    if (GetComponent<Transition>() != this) {
        Log::Error("{}: an object can have only one transition", DebugName());
        Destroy(this);
    } else if (awakeAction == AwakeAction::FadeIn) {
        FadeIn();
    } else if (awakeAction == AwakeAction::FadeOut) {
        FadeOut();
    }
}

void Transition::OnStart() {
    OnFadeInCompleteCallback.Add(this, [this] { onFadeInCompleteEvent.Invoke(); });
    OnFadeOutCompleteCallback.Add(this, [this] { onFadeOutCompleteEvent.Invoke(); });
}

void Transition::FadeIn() {
    coroutineObject.Start(&Transition::WaitForFadeIn, /*force*/ true);
}

void Transition::FadeOut() {
    coroutineObject.Start(&Transition::WaitForFadeOut, /*force*/ true);
}

Routine Transition::Fade(Ref<Transition> self, bool in) {
    // With a duration of 0.25 and frames of 0.1, t becomes 0.4, 0.8 and 1.2, which makes three
    // steps. A duration of zero gives t = 1 at once, and so one step. `self` is tested again after
    // each yield, since the component may be gone by then.
    for (float t = 0.0f; self && t < 1.0f;) {
        // The duration is read anew each frame, so a change during a fade affects the rest of it.
        t = Advance(t, Time::UnscaledDelta(), self->duration);
        self->Step(self->curve.Evaluate(t), in);
        co_yield NextFrame{};
    }
    if (self) {
        (in ? self->OnFadeInCompleteCallback : self->OnFadeOutCompleteCallback).Raise();
    }
}

void Transition::Step(float smooth, bool in) {
    if (in) {
        // The subclass moves first, so listeners see the state after this step.
        OnFadeIn(smooth);
        OnFadeInCallback.Raise(smooth);
    } else {
        OnFadeOut(smooth);
        OnFadeOutCallback.Raise(smooth);
    }
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements::Animation
