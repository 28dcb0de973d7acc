/*
 * Turns the listed builds into running shakes and adds them up into the object's pose. A coroutine
 * walks the list and paces it by the delays, while `OnUpdate` advances whatever is active, so a
 * shake may outlast its entry's delay and overlap the next. The two meet in `activeShakes`:
 * `AddShakeWithoutDelay` appends to it and `OnUpdate` drops what has finished. The base pose taken
 * in `OnCreate` has to be there before the first update.
 */
#include "characters/cameras/CameraShakeBuilder.h"

#include "engine/rendering/Camera.h"
#include "engine/types/MenuAttributes.h"

#include <ranges>

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void CameraShakeBuilder::Build::Describe(TypeBuilder<Build>& type) {
    type.Field("algorithm", &Build::algorithm)
        .Field("delay", &Build::delay)
        .Field("bounceSettings", &Build::bounceSettings)
        .Field("kickSettings", &Build::kickSettings)
        .Field("attenuateStrength", &Build::attenuateStrength)
        .Field("perlinSettings", &Build::perlinSettings);
}

std::optional<Shake> CameraShakeBuilder::Build::MakeShake(Vec3 source) const {
    // The algorithm and its own settings must both be present. A kick entry that holds only bounce
    // settings gives nothing; it does not fall back to a bounce.
    if (algorithm == Algorithm::Bounce && bounceSettings) {
        return Shake::Bounce(*bounceSettings);
    }
    if (algorithm == Algorithm::Kick && kickSettings) {
        return Shake::KickFrom(*kickSettings, source, attenuateStrength);
    }
    if (algorithm == Algorithm::PerlinNoise && perlinSettings) {
        return Shake::Noise(*perlinSettings);
    }
    return std::nullopt;
}

void CameraShakeBuilder::Describe(TypeBuilder<CameraShakeBuilder>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/System Modules/Camera/Camera Shake/Camera Shake Builder"))
        .Field("camera", &CameraShakeBuilder::camera)
        .Field("playOnAwake", &CameraShakeBuilder::playOnAwake)
        .Field("loop", &CameraShakeBuilder::loop)
        .Field("fetchType", &CameraShakeBuilder::fetchType)
        .Field("strengthMultiplier", &CameraShakeBuilder::strengthMultiplier)
        .Field("builds", &CameraShakeBuilder::builds)
        .Method("Execute", &CameraShakeBuilder::Execute)
        .Method("AddShakeWithoutDelay", &CameraShakeBuilder::AddShakeWithoutDelay);
}

void CameraShakeBuilder::Execute() {
    // `true` replaces a pass that is still running. Shakes which that pass has started stay in
    // `activeShakes` and play out.
    coroutineObject.Start(loop ? &CameraShakeBuilder::LoopShakes : &CameraShakeBuilder::ForeachShakes, true);
}

void CameraShakeBuilder::AddShakeWithoutDelay(int index) {
    if (index < 0 || index >= Count()) {
        return;
    }
    const Transform& transform = GetTransform();
    // The pose handed over is the present one, so it includes the offsets of shakes already
    // playing.
    if (std::optional<Shake> shake = builds[index].MakeShake(transform.Position())) {
        shake->Start(transform.Position(), transform.Rotation());
        activeShakes.push_back(std::move(*shake));
    }
}

void CameraShakeBuilder::OnCreate() {
    displacement = {GetTransform().Position(), GetTransform().EulerAngles()};
    if (playOnAwake) {
        Execute();
    }
}

void CameraShakeBuilder::OnUpdate() {
    Transform& transform = GetTransform();
    // Removal comes before advancing, so a shake that finishes in this frame still adds its last
    // value and goes in the next.
    std::erase_if(activeShakes, [](const Shake& shake) { return shake.IsFinished(); });
    // The sum starts from the stored base, not from the transform, or offsets would pile up. With
    // a base height of 2, an offset of 0.1 and a multiplier of 1, the height is 2.1 however many
    // frames the offset lasts.
    Displacement total = displacement;
    for (Shake& shake : activeShakes | std::views::reverse) {
        shake.Advance(Time::Delta(), transform.Position());
        total += shake.Current();
    }
    transform.SetLocalPosition(total.position * strengthMultiplier);
    transform.SetLocalEulerAngles(total.eulerAngles * strengthMultiplier);
}

Routine CameraShakeBuilder::LoopShakes() {
    int previous = 0;
    while (!builds.empty()) {
        // A single entry has to go this way even for `Random`: the draw below could only give 0,
        // which equals the initial `previous`, and its loop would never end.
        if (Count() == 1 || fetchType == FetchType::Sequental) {
            co_yield ForeachShakes();
            continue;
        }
        int index = previous;
        while (index == previous) {
            index = Random().Range(0, Count());
            // Each draw costs a frame, repeats included. After entry 1 of three, drawing 1 again
            // waits a frame and draws once more, while 0 or 2 ends the loop.
            co_yield NextFrame{};
        }
        previous = index;
        co_yield ExecuteShake(index);
    }
}

Routine CameraShakeBuilder::ForeachShakes() {
    for (int index = 0; index < Count(); ++index) {
        co_yield ExecuteShake(index);
    }
}

Routine CameraShakeBuilder::ExecuteShake(int index) {
    AddShakeWithoutDelay(index);
    // The wait happens even if the entry produced no shake, so an entry without settings acts as a
    // pause, and looping over such entries still gives up the frame.
    co_yield WaitSeconds{builds[index].GetDelay()};
}

} // namespace TarnwickFPSRuntime::SystemModules
