#pragma once

#include "engine/animation/clips/AnimationClip.h"

#include <memory>

namespace engine {

class PoseBinding;

/// Plays a scripted sequence on request: one clip that moves and switches the objects around it and calls methods.
/// The last pose stays.
class TimelineDirector final : public Component {
public:
    static void Describe(TypeBuilder<TimelineDirector>& type);

    TimelineDirector();
    ~TimelineDirector() override;

    /// Starts from the beginning, unless it is playing already.
    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    void Bind();

    Ref<AnimationClip> timeline;
    bool playOnStart = false;
    BoundEvent<> onFinished;

    bool playing = false;
    double progress = 0.0;
    double eventsHeardUpTo = 0.0;
    std::vector<int> channels;
    std::unique_ptr<PoseBinding> pose;
};

} // namespace engine
