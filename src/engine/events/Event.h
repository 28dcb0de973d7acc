#pragma once

#include "engine/base/Object.h"
#include "engine/base/RunState.h"

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

/// Names one subscription, for handlers that cannot be named again, such as lambdas.
enum class HandlerId : std::uint64_t { None };

/// The handler list of an event, whatever its arguments. A copy starts without handlers.
///
/// A raise runs the list as it was when the raise began, in subscription order, and allocates nothing. Handlers whose
/// target has been destroyed are skipped. An exception stops the rest and reaches the raiser. Adding and removing
/// are safe from any thread.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    /// Subscribes a handler that ignores the event's arguments, for as long as `owner` lives.
    HandlerId AddIgnoringArguments(Ref<const Object> owner, std::function<void()> handler);
    void Remove(HandlerId id);
    /// Removes every handler whose target or owner is `owner`.
    void RemoveAll(Ref<const Object> owner);
    void Clear();
    /// How many handlers a raise would call.
    std::size_t HandlerCount() const;
    bool HasHandlers() const { return HandlerCount() > 0; }

protected:
    /// The bytes of a function or method pointer; all zero for a lambda.
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;
    using ErasedCall = std::function<void(void* frame)>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    HandlerId Append(Lifetime target, MethodKey method, ErasedCall call);
    void RemoveLast(ObjectId target, MethodKey method);
    bool Holds(ObjectId target, MethodKey method) const;
    void Dispatch(void* frame) const;

private:
    struct Handler;
    using List = std::vector<Handler>;

    std::shared_ptr<const List> Snapshot() const;
    template <class Change>
    void Edit(Change change);

    std::shared_ptr<const List> handlers; ///< Replaced on change, never edited, so a raise can hold on to it.
    mutable std::atomic_flag busy;
};

/// What `Event` and `Query` share: subscribing handlers that take `Args`, or no arguments at all.
template <class Result, class... Args>
class HandlerList : public EventBase {
public:
    static constexpr int Arity = sizeof...(Args);

    /// Subscribes `target->method`. Adding it twice calls it twice.
    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    HandlerId Add(Target* target, Method method) {
        auto call = [target, method](auto&... args) -> decltype((target->*method)(args...)) {
            return (target->*method)(args...);
        };
        return Append(Ref<Target>(target).GetLifetime(), KeyOf(method), Erase(call));
    }

    /// Subscribes a lambda for as long as `owner` lives.
    template <class Owner, class Lambda>
        requires(!std::is_member_function_pointer_v<Lambda>)
    HandlerId Add(Owner* owner, Lambda lambda) {
        return Append(Ref<Owner>(owner).GetLifetime(), {}, Erase(std::move(lambda)));
    }

    /// Subscribes a free or static function.
    HandlerId Add(Result (*function)(Args...)) { return Append({}, KeyOf(function), Erase(function)); }

    using EventBase::Remove;

    /// Removes the last subscription of `target->method`, if there is one.
    template <class Target, class Method>
    void Remove(Target* target, Method method) {
        RemoveLast(Ref<Target>(target).Id(), KeyOf(method));
    }
    void Remove(Result (*function)(Args...)) { RemoveLast(0, KeyOf(function)); }

    template <class Target, class Method>
    bool Contains(Target* target, Method method) const {
        return Holds(Ref<Target>(target).Id(), KeyOf(method));
    }

protected:
    struct Frame {
        std::tuple<Args&...> args;
        std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> answer;
    };

private:
    template <class Call>
    static ErasedCall Erase(Call call) {
        return [call = std::move(call)](void* erased) mutable {
            Frame& frame = *static_cast<Frame*>(erased);
            auto run = [&] {
                if constexpr (std::is_invocable_v<Call&, Args&...>) {
                    return std::apply(call, frame.args);
                } else {
                    return call();
                }
            };
            if constexpr (std::is_void_v<Result>) {
                run();
            } else {
                frame.answer = run();
            }
        };
    }
};

/// A notification: `OnHit.Add(this, &Turret::Flinch)`, `OnHit.Raise(damage)`.
template <class... Args>
class Event : public HandlerList<void, Args...> {
public:
    void Raise(Args... args) const {
        typename Event::Frame frame{{args...}};
        this->Dispatch(&frame);
    }
};

/// A question to whoever listens. Every handler runs, and the last one's answer counts.
template <class Result, class... Args>
class Query : public HandlerList<Result, Args...> {
public:
    /// Nothing when nobody listens.
    std::optional<Result> Ask(Args... args) const {
        typename Query::Frame frame{{args...}};
        this->Dispatch(&frame);
        return std::move(frame.answer);
    }
};

/// An event or query held in a static: it forgets its handlers when the run ends.
template <class Base>
class RunLongHandlers final : public Base, RunState {
    void ResetForNextRun() override { this->Clear(); }
};

template <class... Args>
using StaticEvent = RunLongHandlers<Event<Args...>>;
template <class Result, class... Args>
using StaticQuery = RunLongHandlers<Query<Result, Args...>>;

} // namespace engine
