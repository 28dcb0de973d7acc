#pragma once

#include "engine/Engine.h"

#include <functional>

namespace TarnwickFPSRuntime::CoreModules {

class ICoroutineObjectBase {
public:
    virtual ~ICoroutineObjectBase() = default;
    virtual bool IsProcessing() const = 0;
};

/// The part of a `CoroutineObject` that does not depend on the routine's arguments.
class CoroutineObjectBase : public engine::Object, public ICoroutineObjectBase {
public:
    explicit CoroutineObjectBase(engine::Ref<engine::Component> owner = nullptr) : owner(owner) {}
    CoroutineObjectBase(const CoroutineObjectBase&) = delete;
    CoroutineObjectBase& operator=(const CoroutineObjectBase&) = delete;
    ~CoroutineObjectBase() override { Stop(); }

    /// True from a start until the routine returns or `Stop` is called. A routine that the engine halts later (its
    /// object was deactivated, or it threw) does neither, so owners call `Stop` when they are disabled.
    bool IsProcessing() const final { return processing; }
    /// False if there was nothing to stop.
    bool Stop();

    engine::Ref<engine::Component> GetOwner() const { return owner; }
    /// For a holder that is not a component, and learns only later on whose behalf it works.
    void SetOwner(engine::Ref<engine::Component> value) { owner = value; }
    engine::RoutineHandle GetCoroutine() const { return coroutine; }

protected:
    void SetCoroutine(engine::RoutineHandle value) { coroutine = value; }
    bool CanStart(bool force) const;
    void Run(engine::Routine work);

private:
    static engine::Routine Process(engine::Ref<CoroutineObjectBase> wrapper, std::uint64_t run, engine::Routine work);
    bool IsCurrent(std::uint64_t run) const { return processing && run == runCount; }
    void Forget();

    engine::Ref<engine::Component> owner;
    engine::RoutineHandle coroutine;
    std::uint64_t runCount = 0; ///< Tells a run from its successor, which it may have started itself.
    bool processing = false;
};

/// Runs at most one routine at a time on its owner. `Args` are the routine's parameters:
///
///     CoroutineObject<float> fade{this};
///     fade.Start(&Lamp::Fade, 0.5f);        // refused while a fade runs
///     fade.Start(&Lamp::Fade, 0.5f, true);  // replaces it
///
/// Every `Start` answers whether it started the routine. None does while the owner's object is inactive.
template <class... Args>
class CoroutineObject final : public CoroutineObjectBase {
public:
    using Factory = std::function<engine::Routine(Args...)>;
    using CoroutineObjectBase::CoroutineObjectBase;

    /// Starts a method of the owner.
    template <class Class>
    bool Start(engine::Routine (Class::*method)(Args...), Args... args, bool force = false) {
        return Start(&dynamic_cast<Class&>(*GetOwner()), method, std::move(args)..., force);
    }

    /// Starts a method of another object, which must outlive the routine: usually the holder of this wrapper.
    template <class Target, class Class>
    bool Start(Target* target, engine::Routine (Class::*method)(Args...), Args... args, bool force = false) {
        return CanStart(force) && Start(Factory(std::bind_front(method, target)), std::move(args)..., force);
    }

    /// Starts what `factory` returns. A lambda given here calls a routine; it must not be one.
    bool Start(Factory factory, Args... args, bool force = false) {
        if (!CanStart(force)) {
            return false;
        }
        Stop();
        SetRoutine(std::move(factory));
        Run(routine(std::move(args)...));
        return true;
    }

    /// The factory of the last accepted start; empty before the first.
    const Factory& GetRoutine() const { return routine; }

private:
    void SetRoutine(Factory value) { routine = std::move(value); }

    Factory routine;
};

} // namespace TarnwickFPSRuntime::CoreModules
