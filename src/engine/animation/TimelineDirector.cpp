/*
 * Advances one clip each frame while playing, writes its pose to the object and those around it,
 * then fires the events passed since the last frame. Progress is counted in rounds of the clip, so
 * 1 is its end. The binding is made on the first Play and kept for later ones.
 */
#include "engine/animation/TimelineDirector.h"

#include "engine/animation/playback/PoseBinding.h"

namespace engine {

void TimelineDirector::Describe(TypeBuilder<TimelineDirector>& type) {
    type.Field("timeline", &TimelineDirector::timeline)
        .Field("playOnStart", &TimelineDirector::playOnStart)
        .Field("onFinished", &TimelineDirector::onFinished)
        .Method("Play", &TimelineDirector::Play)
        .Method("Stop", &TimelineDirector::Stop);
}

TimelineDirector::TimelineDirector() = default;
// Defined here because destroying `pose` needs the complete PoseBinding.
TimelineDirector::~TimelineDirector() = default;

void TimelineDirector::Play() {
    if (playing || !timeline) {
        return;
    }
    if (!pose) {
        Bind();
    }
    playing = true;
    progress = 0.0;
    // Just below 0, so that an event at the very start lies after the mark.
    eventsHeardUpTo = std::nextafter(0.0, -1.0);
}

void TimelineDirector::Bind() {
    std::vector<Channel> driven;
    for (const Track& track : timeline->Tracks()) {
        channels.push_back(static_cast<int>(driven.size()));
        driven.push_back(track.channel);
    }
    pose = std::make_unique<PoseBinding>(GetTransform(), driven);
}

void TimelineDirector::OnStart() {
    if (playOnStart) {
        Play();
    }
}

void TimelineDirector::OnUpdate() {
    if (!playing) {
        return;
    }
    progress += Time::Delta() / timeline->Length();
    const bool finished = !timeline->Loops() && progress >= 1.0;
    // Cleared before any callback runs, so that a handler of `onFinished` can call Play again.
    playing = !finished;

    pose->Begin();
    pose->Add(*timeline, channels, timeline->TimeAt(progress), 1.0f);
    pose->EndLayer(1.0f);
    pose->WriteTransforms();
    pose->WriteProperties();

    // The mark moves on before events fire, so a restart from one of them is not overwritten.
    const double from = std::exchange(eventsHeardUpTo, progress);
    timeline->ForEachEvent(from, progress, [this](const ClipEvent& event) { event.Fire(GetObject(), 1.0f); });
    if (finished) {
        onFinished.Invoke();
    }
}

} // namespace engine
