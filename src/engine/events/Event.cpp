/*
 * Keeps an event's handlers in an immutable shared list that each edit replaces with a changed
 * copy. Dispatch and the queries take a snapshot under a short spin lock and work on it after the
 * lock is released, so handlers may edit or raise the same event. Handlers whose owner has died
 * are skipped at once and removed by the next edit.
 */
#include "engine/events/Event.h"

#include <algorithm>
#include <thread>

namespace engine {
namespace {

// Shared by all events, so an id is not reused between them. It is incremented before use, which
// makes the first id 1.
std::atomic<std::uint64_t> lastHandlerId = 0;

/// Guards the swap of a handler list, which takes too little time to be worth a mutex in every event.
class SpinLock {
public:
    explicit SpinLock(std::atomic_flag& flag) : flag(flag) {
        while (flag.test_and_set(std::memory_order_acquire)) {
            std::this_thread::yield();
        }
    }
    ~SpinLock() { flag.clear(std::memory_order_release); }

private:
    std::atomic_flag& flag;
};

} // namespace

struct EventBase::Handler {
    HandlerId id;
    Lifetime target;
    MethodKey method;
    // Shared, so that copying the list for an edit does not copy the function and its captures.
    std::shared_ptr<const ErasedCall> call;

    // An id of 0 means that the handler has no owner; it stays until it is removed.
    bool IsAlive() const { return target.Id() == 0 || target.IsAlive(); }
    bool Is(ObjectId otherTarget, MethodKey otherMethod) const {
        return target.Id() == otherTarget && method == otherMethod;
    }
};

std::shared_ptr<const EventBase::List> EventBase::Snapshot() const {
    const SpinLock lock(busy);
    return handlers;
}

template <class Change>
void EventBase::Edit(Change change) {
    std::shared_ptr<const List> old; // Released after the lock: a handler's captures may edit this event as they go.
    const SpinLock lock(busy);
    List list = handlers ? *handlers : List();
    std::erase_if(list, [](const Handler& handler) { return !handler.IsAlive(); });
    // `change` runs while the lock is held and must not touch this event, as the lock would wait
    // for itself. Handlers erased from the copy are still held by `old`, so their captures outlive
    // the lock.
    change(list);
    old = std::exchange(handlers, list.empty() ? nullptr : std::make_shared<const List>(std::move(list)));
}

HandlerId EventBase::Append(Lifetime target, MethodKey method, ErasedCall call) {
    const Handler handler{HandlerId{++lastHandlerId}, target, method,
                          std::make_shared<const ErasedCall>(std::move(call))};
    Edit([&](List& list) { list.push_back(handler); });
    return handler.id;
}

HandlerId EventBase::AddIgnoringArguments(Ref<const Object> owner, std::function<void()> handler) {
    return Append(owner.GetLifetime(), {}, [handler = std::move(handler)](void*) { handler(); });
}

void EventBase::RemoveLast(ObjectId target, MethodKey method) {
    // This spares copying the list when there is nothing to remove. Another thread may remove the
    // handler before the edit, so the search below still checks for the end.
    if (!Holds(target, method)) {
        return;
    }
    Edit([&](List& list) {
        const auto last = std::find_if(list.rbegin(), list.rend(), [&](auto& each) { return each.Is(target, method); });
        if (last != list.rend()) {
            // A reverse iterator's base lies one element after the one it refers to. For a match
            // at index 1 `base` would give index 2, so the iterator is stepped on first.
            list.erase(std::next(last).base());
        }
    });
}

void EventBase::Remove(HandlerId id) {
    Edit([&](List& list) { std::erase_if(list, [&](const Handler& handler) { return handler.id == id; }); });
}

void EventBase::RemoveAll(Ref<const Object> owner) {
    Edit([&](List& list) { std::erase_if(list, [&](auto& handler) { return handler.target.Id() == owner.Id(); }); });
}

void EventBase::Clear() {
    Edit([](List& list) { list.clear(); });
}

bool EventBase::Holds(ObjectId target, MethodKey method) const {
    const auto list = Snapshot();
    return list && std::ranges::any_of(*list, [&](const Handler& handler) { return handler.Is(target, method); });
}

std::size_t EventBase::HandlerCount() const {
    const auto list = Snapshot();
    // Dead handlers may still be in the list, so its size would count too many.
    return list ? std::ranges::count_if(*list, &Handler::IsAlive) : 0;
}

void EventBase::Dispatch(void* frame) const {
    if (const auto list = Snapshot()) {
        // The snapshot is fixed: a handler added during the loop waits for the next raise, and one
        // removed during it is still called. Life is checked right before each call, so a target
        // destroyed by an earlier handler is skipped.
        for (const Handler& handler : *list) {
            if (handler.IsAlive()) {
                (*handler.call)(frame);
            }
        }
    }
}

} // namespace engine
