#pragma once

#include "game_events/EnemyEvents.h"
#include "game_events/GameplayEvents.h"
#include "game_events/PlayerEvents.h"

namespace Gravelhorn::Scripts {

/// A component that listens to the hubs while it is enabled. It subscribes in `OnEnable`, and disabling undoes that,
/// even if the game manager has gone first:
///
///     Listen(PlayerEvents::OnResetCombo, &ComboHandler::ResetMultiplier);
///     Listen(&GameplayEvents::OnLevelLoaded, &RewardHolder::DestroyMe);
class HubListener : public engine::Component {
protected:
    /// An override must call this one.
    void OnDisable() override;

    /// Subscribes a method of this component to an event of a static hub.
    template <std::derived_from<engine::EventBase> Event, class Method, class Self>
    void Listen(Event& event, Method Self::* method) {
        Subscribe(event, GetLifetime(), method);
    }

    /// The same for an event of the game manager's hub. Without a game manager it does nothing.
    template <class Event, class Method, class Self>
    void Listen(Event GameplayEvents::* event, Method Self::* method) {
        if (const engine::Ref<GameplayEvents> hub = HubToListenTo()) {
            Subscribe((*hub).*event, hub.GetLifetime(), method);
        }
    }

    virtual engine::Ref<GameplayEvents> HubToListenTo() const;

private:
    struct Subscription {
        engine::EventBase* event;
        engine::Lifetime eventLifetime; ///< `event` is good while this is alive.
        engine::HandlerId id;
    };

    template <class Event, class Method, class Self>
    void Subscribe(Event& event, engine::Lifetime eventLifetime, Method Self::* method) {
        subscriptions.push_back({&event, eventLifetime, event.Add(static_cast<Self*>(this), method)});
    }

    std::vector<Subscription> subscriptions;
};

} // namespace Gravelhorn::Scripts
