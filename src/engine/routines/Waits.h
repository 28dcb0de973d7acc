#pragma once

#include <functional>

// What a routine can `co_yield`, besides another routine or a handle to one. Timed waits hold no state, take at least
// one frame and may be infinite.

namespace engine {

struct NextFrame {};

/// Scaled time.
struct WaitSeconds {
    float seconds = 0.0f;
};

struct WaitRealSeconds {
    float seconds = 0.0f;
};

/// Until the next physics step has been simulated.
struct WaitPhysicsStep {};

/// Until the frame has been drawn.
struct WaitEndOfFrame {};

/// Asked at once and then every frame; no frame passes if it already holds.
struct WaitUntil {
    std::function<bool()> condition;
};

/// A wait with state of its own, yielded as a `std::shared_ptr`. Asked at once and then every frame.
class PolledWait {
public:
    virtual ~PolledWait() = default;
    virtual bool KeepWaiting() = 0;
};

} // namespace engine
