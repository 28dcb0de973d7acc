#pragma once

#include "engine/base/Object.h"
#include "engine/routines/Waits.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

class RoutineTask;

/// Names a started routine. It is harmless once the routine has ended. Yielding it waits for that end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineTask> task) : task(task) {}

    bool IsRunning() const;
    /// Ends the routine and those nested in it. From inside itself, it runs on to its next wait.
    void Stop() const;

    bool operator==(const RoutineHandle& other) const { return task == other.task; }

private:
    Ref<RoutineTask> task;
};

/// Timed work that reads top to bottom. A function that returns `Routine` does nothing until a component starts it or
/// another routine yields it:
///
///     Routine Door::OpenAfter(float seconds) {
///         co_yield WaitSeconds{seconds};
///         co_yield Swing();
///     }
///
/// A routine outlives its call, so it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Frame frame) : frame(frame) {}
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) {
            frame.destroy();
        }
    }

private:
    friend class RoutineTask;

    Frame frame;
};

using Wait = std::variant<NextFrame, WaitSeconds, WaitRealSeconds, WaitPhysicsStep, WaitEndOfFrame, WaitUntil,
                          std::shared_ptr<PolledWait>, RoutineHandle, Routine>;

struct Routine::promise_type {
    Wait wait; ///< What the routine last yielded. A nested routine is owned here.
    Frame parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Wait next);
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    // Frames are recycled, so a loop that yields a nested routine every frame allocates nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);
};

} // namespace engine
