/*
 * Measures animation in whole frames. A controller is built as JSON text, read once and shared by
 * 200 small skeletons, whose objects bear the bone names that the tracks use. One step runs before
 * counting starts; each timed frame then starts three cross-fades and steps the world.
 */
#include "Allocations.h"
#include "engine/EngineTypes.h"
#include "engine/animation/Animator.h"
#include "engine/frame/World.h"

using namespace engine;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int BoneCount = 15;

/// Two looping states that each turn every bone.
Ref<AnimationController> MakeController() {
    std::string tracks = R"("Hips": { "offset": [[0, 0, 0], [0, 0.1, 0]] })";
    for (int bone = 1; bone <= BoneCount; ++bone) {
        tracks += fmt::format(R"(, "{}": [[-20, 0, 0], [0, 5, 0], [20, 0, 5], [0, -5, 0]])",
                              EnumName(static_cast<HumanBone>(bone)));
    }
    const std::string state = fmt::format(R"({{ "clip": {{ "loop": true, "tracks": {{ {} }} }} }})", tracks);
    // Both placeholders are {0}, so Walk and Attack hold equal clips.
    const std::string text = fmt::format(R"({{ "states": {{ "Walk": {0}, "Attack": {0} }} }})", state);
    Ref<AnimationController> controller;
    Reader reader;
    ReadValue(controller, Data::Parse(text, "benchmark"), reader);
    return controller;
}

Ref<Animator> MakeFigure(Ref<AnimationController> controller) {
    const Ref<SceneObject> figure = CreateObject("Figure");
    const Ref<SceneObject> hips = CreateObject("Hips", figure->GetTransform());
    Ref<SceneObject> last;
    for (int bone = 1; bone <= BoneCount; ++bone) {
        // Every third bone starts a new chain at the hips: 1, 4, 7, 10 and 13 hang from them, 2
        // from 1, 3 from 2. Bone 1 takes the hips, so the null `last` is not used.
        const Ref<SceneObject> parent = bone % 3 == 1 ? hips : last;
        last = CreateObject(std::string(EnumName(static_cast<HumanBone>(bone))), parent->GetTransform());
    }
    const Ref<Animator> animator = figure->AddComponent<Animator>();
    animator->SetController(controller);
    return animator;
}

/// A frame of 200 figures, of which a few start a cross-fade.
void AnimatedFigures(benchmark::State& state) {
    RegisterEngineTypes();
    World world({});
    const Ref<AnimationController> controller = MakeController();
    std::vector<Ref<Animator>> figures(200);
    for (Ref<Animator>& figure : figures) {
        figure = MakeFigure(controller);
    }
    world.Step(FrameTime);

    std::size_t next = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // The index runs on across frames, and 200 is no multiple of 3, so figure 0 gets Walk at
        // call 0 but Attack at calls 200 and 400.
        for (const char* name : {"Walk", "Attack", "Attack"}) {
            figures[next++ % figures.size()]->CrossFade(name, 0.25f);
        }
        world.Step(FrameTime);
    }
}
BENCHMARK(AnimatedFigures)->Unit(benchmark::kMicrosecond);

} // namespace
