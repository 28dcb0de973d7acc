/*
 * Runs an entry's life as one coroutine that fades it in, waits, fades it out and switches it off,
 * while the transition's callbacks resize it.
 */
#include "interface/notices/NotificationLog.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements::NotificationSystem {

void NotificationLog::Describe(TypeBuilder<NotificationLog>& type) {
    type.Requires<UiRect>().Field("lifeTime", &NotificationLog::lifeTime).Method("Show", &NotificationLog::Show);
}

void NotificationLog::OnCreate() {
    rect = GetComponent<UiRect>();
    transition = GetComponent<Animation::Transition>();
    if (transition) {
        // Read before the rect is collapsed; afterwards it would be zero and the fade-in would
        // have nothing to grow to.
        sizeDelta = rect->Size();
        rect->SetSize({});
        transition->OnFadeInCallback.Add(this, &NotificationLog::OnFadeInEvent);
        transition->OnFadeOutCallback.Add(this, &NotificationLog::OnFadeOutEvent);
    }
}

void NotificationLog::Show() {
    GetObject().SetActive(true);
    // Restarts a wait in progress, so an earlier run can't switch the entry off in the middle of a
    // new showing.
    coroutineObject.Start(&NotificationLog::Live, /*force*/ true);
}

Routine NotificationLog::Live() {
    if (transition) {
        transition->FadeIn();
    }
    co_yield WaitSeconds{lifeTime};
    if (transition) {
        co_yield transition->WaitForFadeOut();
    }
    GetObject().SetActive(false);
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements::NotificationSystem
