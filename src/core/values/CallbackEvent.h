#pragma once

#include "engine/Engine.h"

#include <functional>

namespace TarnwickFPSRuntime::CoreModules {

/// Names an event of another component, for its holder to react to without knowing that component's class:
///
///     "onFire": { "target": "@Gun:WeaponShootingSystem", "eventName": "OnShootCallback", "arg": "Fire" }
///     onFire.RegisterCallback(this, &Hands::Play);
///
/// The callback gets the arguments stored here, as they are at the raise, never the event's own. A subscription is
/// never taken back: it is called, also while the holder is inactive, until the holder or this wiring is destroyed. So
/// register the stored field itself, not a copy. A missing target or event subscribes nothing, silently.
class CallbackEventBase : public engine::Object {
public:
    static void Describe(engine::TypeBuilder<CallbackEventBase>& type);

    engine::Ref<engine::Component> GetTarget() const { return target; }
    void SetTarget(engine::Ref<engine::Component> value) { target = value; }
    const std::string& GetEventName() const { return eventName; }
    void SetEventName(std::string value) { eventName = std::move(value); }

protected:
    enum class Reach { PublicEvents, AllEvents };

    /// Subscribes `callback`, a method of `holder` or any callable, to be called with `stored`: members of this wiring.
    /// An empty callback subscribes all the same, and does nothing when raised.
    template <class Holder, class Callback, class... Stored>
    void Register(Reach reach, Holder* holder, Callback callback, Stored&... stored) const {
        std::function<void(Stored & ...)> call;
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            if (callback != nullptr) {
                call = std::bind_front(callback, holder);
            }
        } else {
            call = std::move(callback);
        }
        Subscribe(reach, holder, [call, &stored...] {
            if (call) {
                call(stored...);
            }
        });
    }

private:
    void Subscribe(Reach reach, engine::Ref<const engine::Object> holder, std::function<void()> adapter) const;

    engine::Ref<engine::Component> target;
    std::string eventName;
};

/// A wiring with no, one or two stored arguments.
template <class... Args>
class CallbackEvent;

template <>
class CallbackEvent<> : public CallbackEventBase {
public:
    void RegisterCallback(auto* holder, auto callback) const {
        Register(Reach::AllEvents, holder, std::move(callback));
    }
};

/// Unlike the other two forms, this one reaches public events only.
template <class TArg>
class CallbackEvent<TArg> : public CallbackEventBase {
public:
    static void Describe(engine::TypeBuilder<CallbackEvent>& type) {
        type.template Base<CallbackEventBase>().Field("arg", &CallbackEvent::arg);
    }

    void RegisterCallback(auto* holder, auto callback) const {
        Register(Reach::PublicEvents, holder, std::move(callback), arg);
    }

    const TArg& GetArg() const { return arg; }
    void SetArg(TArg value) { arg = std::move(value); }

private:
    TArg arg{};
};

template <class TArg1, class TArg2>
class CallbackEvent<TArg1, TArg2> : public CallbackEventBase {
public:
    static void Describe(engine::TypeBuilder<CallbackEvent>& type) {
        type.template Base<CallbackEventBase>().Field("arg1", &CallbackEvent::arg1).Field("arg2", &CallbackEvent::arg2);
    }

    void RegisterCallback(auto* holder, auto callback) const {
        Register(Reach::AllEvents, holder, std::move(callback), arg1, arg2);
    }

    const TArg1& GetArg1() const { return arg1; }
    void SetArg1(TArg1 value) { arg1 = std::move(value); }
    const TArg2& GetArg2() const { return arg2; }
    void SetArg2(TArg2 value) { arg2 = std::move(value); }

private:
    TArg1 arg1{};
    TArg2 arg2{};
};

} // namespace TarnwickFPSRuntime::CoreModules
