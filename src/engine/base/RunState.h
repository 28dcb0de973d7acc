#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Base of every static that lasts for one run of the game. All of them are reset when the `World` ends, which is
/// what keeps tests independent. Use `RunLong`, `StaticEvent` or `Service`; a plain mutable static is a bug.
class RunState {
public:
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    /// Ends the services, newest first, then resets every other run-long static.
    static void ResetAll();
    /// Calls `end` at the next `ResetAll`.
    static void EndWithRun(void (*end)());

protected:
    RunState();
    ~RunState() = default;
    virtual void ResetForNextRun() = 0;

private:
    RunState* next;
};

/// A static variable that returns to its first value for each run: `static inline RunLong<bool> CanAutoMove{false};`
template <class T>
class RunLong final : RunState {
public:
    RunLong() : makeInitial([] { return T{}; }) {}
    explicit RunLong(T initial) : value(initial), makeInitial([initial] { return initial; }) {}

    RunLong& operator=(T newValue) {
        value = std::move(newValue);
        return *this;
    }
    operator T&() { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    void ResetForNextRun() override { value = makeInitial(); }

    T value{};
    std::function<T()> makeInitial;
};

/// This run's one `T`, made on first use. It outlives every scene object and asset; every service that it asked for
/// in its constructor outlives it.
template <class T>
T& Service() {
    static T* instance = nullptr;
    if (instance == nullptr) [[unlikely]] {
        instance = std::make_unique<T>().release();
        RunState::EndWithRun([] {
            std::default_delete<T>()(instance);
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace engine
