#pragma once

#include "engine/ui/UiRect.h"
#include "interface/transitions/Transition.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::NotificationSystem {

/// One short-lived entry of a `NotificationBoard`; a subclass adds what it says. With a transition on its object, it
/// grows as it fades in and shrinks as it fades out.
class NotificationLog : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<NotificationLog>& type);

    /// Switches it on for its life time, which starts anew if it is showing.
    void Show();
    void OnFadeInEvent(float smooth) { Resize(sizeDelta, smooth); }
    void OnFadeOutEvent(float smooth) { Resize({}, smooth); }

    float GetLifeTime() const { return lifeTime; }
    void SetLifeTime(float value) { lifeTime = value; }
    engine::Ref<Animation::Transition> GetTransition() const { return transition; }
    void SetTransition(engine::Ref<Animation::Transition> value) { transition = value; }

protected:
    NotificationLog() = default;

    /// An override calls this first.
    void OnCreate() override;

private:
    engine::Routine Live();
    void Resize(engine::Vec2 target, float share) { rect->SetSize(engine::Lerp(rect->Size(), target, share)); }

    float lifeTime = 5.0f; ///< Scaled seconds, the fade-in included.

    engine::Ref<engine::UiRect> rect;
    engine::Ref<Animation::Transition> transition;
    engine::Vec2 sizeDelta; ///< Its full size.
    CoreModules::CoroutineObject<> coroutineObject{this};
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::NotificationSystem
