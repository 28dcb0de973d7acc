#pragma once

#include "engine/animation/clips/AnimationEvent.h"
#include "engine/animation/clips/Keyframes.h"

#include <cmath>
#include <string>
#include <vector>

namespace engine {

/// One thing that clips can drive.
struct Channel {
    enum class Kind { Position, Rotation, Scale, Active, Enabled, BlendShape, Setter, Parameter };

    Kind kind = Kind::Rotation;
    std::string path;      ///< Of the object, below the one that plays the clip.
    std::string component; ///< A class name, for `Enabled` and `Setter`.
    std::string member;    ///< The blend shape, the setter or the parameter.

    bool operator==(const Channel&) const = default;
};

/// The described method of that name, if it takes one `float` or `Vec2`; otherwise null.
const MethodInfo* FindAnimatedSetter(const TypeInfo& type, std::string_view name);

/// The keys of one channel. Rotations are keyed as Euler angles.
struct Track {
    Channel channel;
    Keyframes keys;
    bool relative = false; ///< The keys are added to the rest pose.
};

/// Keyframed motion and timed calls, for any hierarchy with the right names. See docs/animation.md.
class AnimationClip final : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);
    void OnAfterDeserialize();

    /// Seconds.
    float Length() const { return length; }
    bool Loops() const { return loop; }
    const std::vector<Track>& Tracks() const { return tracks; }
    const std::vector<ClipEvent>& Events() const { return events; }

    /// Seconds into the clip, after playing it `progress` times over.
    float TimeAt(double progress) const {
        return length * static_cast<float>(loop ? progress - std::floor(progress) : std::fmin(progress, 1.0));
    }
    /// How fast the clip carries its object at `time`, in the object's own axes.
    Vec3 RootVelocity(float time) const { return rootVelocity.Sample(time); }
    /// Degrees per second, to the right.
    float RootTurnRate(float time) const { return rootTurnRate.Sample(time).x; }

    /// Visits the events met after progress `from`, up to and including `to`, in order.
    template <class Visit>
    void ForEachEvent(double from, double to, Visit visit) const {
        const double lastRound = loop ? std::floor(to) : 0.0;
        for (double round = loop ? std::fmax(std::floor(from), 0.0) : 0.0; !events.empty() && round <= lastRound;
             ++round) {
            for (const ClipEvent& event : events) {
                const double moment = round + event.Time() / length;
                if (from < moment && moment <= to) {
                    visit(event);
                }
            }
        }
    }

private:
    ClipTiming Timing() const { return {length, loop, interpolation}; }
    void ReadTracksOf(const Data& target);
    Track ReadTrack(const std::string& path, const Data& property) const;
    void ReadEvents();

    float length = 1.0f;
    bool loop = false;
    Interpolation interpolation = Interpolation::Smooth;
    Data trackData, parameterData, eventData, rootVelocityData, rootTurnRateData;

    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
    Keyframes rootVelocity;
    Keyframes rootTurnRate;
};

} // namespace engine
