/*
 * Queues answers and delivers them in order of posting, a batch at a time, in the input phase.
 */
#include "engine/services/Replies.h"

#include "engine/base/Log.h"
#include "engine/frame/World.h"

namespace engine {

Replies::Replies() {
    World::On(Phase::Input).Add(this, &Replies::Deliver);
}

void Replies::Post(Ref<const Object> owner, std::function<void()> reply) {
    pending.push_back({owner, std::move(reply)});
}

void Replies::Deliver() {
    // The batch is taken out first, so a reply posted by a handler waits for the next delivery and
    // does not disturb this loop.
    for (const Reply& reply : std::exchange(pending, {})) {
        if (reply.owner) {
            Guarded(*this, reply.call);
        }
    }
}

} // namespace engine
