/*
 * Ends a listener's subscriptions when it is disabled, and finds the hub it listens to by default.
 */
#include "game/flow/HubListener.h"

#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void HubListener::OnDisable() {
    for (const Subscription& subscription : subscriptions) {
        // An event whose owner has gone must not be touched through this pointer.
        if (subscription.eventLifetime.IsAlive()) {
            subscription.event->Remove(subscription.id);
        }
    }
    subscriptions.clear();
}

Ref<GameplayEvents> HubListener::HubToListenTo() const {
    const Ref<GameManager> manager = GameManager::GManager();
    return manager ? manager->eventSystem : nullptr;
}

} // namespace Gravelhorn::Scripts
