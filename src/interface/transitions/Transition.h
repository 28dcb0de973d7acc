#pragma once

#include "core/contracts/IFade.h"
#include "core/routines/CoroutineObject.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::Animation {

/// Times a fade, in real seconds; a subclass says what is faded. Each step blends from the value of that moment, so a
/// fade that replaces another carries on from where that one stopped. An object has at most one.
class Transition : public engine::Component, public CoreModules::IFade {
public:
    enum class AwakeAction { Nothing, FadeIn, FadeOut };
    friend engine::EnumNames NamesOf(AwakeAction) { return "Nothing FadeIn FadeOut"; }

    static void Describe(engine::TypeBuilder<Transition>& type);

    // At every step, with the curve's value.
    engine::Event<float> OnFadeInCallback;
    engine::Event<float> OnFadeOutCallback;
    // A frame after the last step. A fade that was replaced raises neither.
    engine::Event<> OnFadeInCompleteCallback;
    engine::Event<> OnFadeOutCompleteCallback;

    // Each replaces a fade that either of them started. On an inactive object they do nothing.
    void FadeIn() final;
    void FadeOut() final;
    /// Whether such a fade runs. One that deactivation cut short counts until the next.
    bool IsFading() const { return coroutineObject.IsProcessing(); }

    // One whole fade, for the caller's own routine. It is independent of the three above.
    engine::Routine WaitForFadeIn() final { return Fade(this, true); }
    engine::Routine WaitForFadeOut() { return Fade(this, false); }

    float GetDuration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    const engine::Curve& GetCurve() const { return curve; }
    void SetCurve(engine::Curve value) { curve = std::move(value); }

protected:
    // An override calls these first.
    void OnCreate() override;
    void OnStart() override;

    // Each moves the share `smooth` of the way that is left.
    virtual void OnFadeIn(float smooth) = 0;
    virtual void OnFadeOut(float smooth) = 0;

private:
    /// Holds the transition weakly: the routine may run on a component that outlives it.
    static engine::Routine Fade(engine::Ref<Transition> self, bool in);
    void Step(float smooth, bool in);

    float duration = 0.25f;
    engine::Curve curve = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::BoundEvent<> onFadeInCompleteEvent;
    engine::BoundEvent<> onFadeOutCompleteEvent;
    AwakeAction awakeAction = AwakeAction::Nothing;

    CoreModules::CoroutineObject<> coroutineObject{this};
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::Animation
