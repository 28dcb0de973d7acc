#pragma once

#include "engine/Engine.h"

#include <memory>

namespace TarnwickFPSRuntime::CoreModules {

class TarnwickYieldInstruction;

/// A wait that can be watched and steered from outside the routine that waits on it.
class ITarnwickYieldInstruction {
public:
    virtual ~ITarnwickYieldInstruction() = default;

    /// True from the first step on, for good.
    virtual bool IsExecuting() const = 0;
    virtual bool IsPaused() const = 0;
    /// Keeps waiting without testing. Does nothing before the first step.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    /// Ends the wait at its next step, without `OnDoneCallback`. Does nothing before the first step.
    virtual void Terminate() = 0;

    engine::Event<TarnwickYieldInstruction&> OnStartedCallback; ///< Once in the instruction's life.
    engine::Event<TarnwickYieldInstruction&> OnPausedCallback;
    engine::Event<TarnwickYieldInstruction&> OnTerminatedCallback;
    engine::Event<TarnwickYieldInstruction&> OnDoneCallback;
};

/// Base of waits for a condition, yielded as a `std::shared_ptr`. A subclass supplies `Update`. An instruction that has
/// ended also ends its next wait at once, and is ready for use again after that.
class TarnwickYieldInstruction : public engine::PolledWait, public ITarnwickYieldInstruction {
public:
    bool KeepWaiting() final;

    bool IsExecuting() const final { return isExecuting; }
    bool IsPaused() const final { return isPaused; }
    void Pause() final;
    void Resume() final;
    void Terminate() final;
    /// Terminates, then drops every subscriber.
    void Reset();

protected:
    /// True to keep waiting.
    virtual bool Update() = 0;

    // Each hook runs before the event of the same name.
    virtual void OnStarted() {}
    virtual void OnPaused() {}
    virtual void OnResumed() {}
    virtual void OnTerminated() {}
    virtual void OnDone() {}

    bool IsStopped() const { return isStopped; }
    /// The inner instruction of a subclass that is made of several; none by default.
    const std::shared_ptr<TarnwickYieldInstruction>& GetCurrent() const { return current; }
    void SetCurrent(std::shared_ptr<TarnwickYieldInstruction> value) { current = std::move(value); }

private:
    bool Stop();

    std::shared_ptr<TarnwickYieldInstruction> current;
    bool isExecuting = false;
    bool isPaused = false;
    bool isStopped = false;
};

} // namespace TarnwickFPSRuntime::CoreModules
