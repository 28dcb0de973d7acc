#pragma once

#include "engine/Engine.h"

#include <any>
#include <optional>
#include <string>

namespace engine {

/// What a described method receives from a clip's event, if it takes this as its one parameter.
struct AnimationEvent {
    float time = 0.0f;   ///< Seconds into the clip.
    float weight = 1.0f; ///< The clip's share of the pose, 0..1.
};

/// A call that a clip makes each time it passes a moment.
class ClipEvent {
public:
    /// Reads a method's name, or `{ "call": name, "with": argument }`.
    ClipEvent(float time, const Data& call);

    float Time() const { return time; }
    /// The name of the method that it calls.
    const std::string& Method() const { return method; }
    /// Calls the method on every component of `object` that has it, or else on those of the nearest ancestor.
    void Fire(SceneObject& object, float weight) const;
    /// Reads the stored argument for the first receiver to which `Fire` would hand it, so that an asset that it names
    /// is loaded now rather than in the frame of the first call. A failure is logged against that receiver.
    void Prepare(SceneObject& object) const;

private:
    bool Call(Component& receiver, float weight) const;
    /// The method that takes an `AnimationEvent`, or null.
    const MethodInfo* TakesEvent(const Component& receiver) const;
    /// The method that takes the stored argument, or null if it takes something else or none is stored.
    const MethodInfo* ArgumentTaker(const Component& receiver) const;
    void ReadArgumentFor(const MethodInfo& method) const;

    float time;
    std::string method;
    std::optional<Data> with;
    std::string place; ///< Where the event is written, as "file:line", for the warning that nothing heard it.

    mutable const MethodInfo* argumentOwner = nullptr; ///< The method for which `argument` was read.
    mutable std::any argument;
    mutable bool reportedUnheard = false;
};

} // namespace engine
