/*
 * Times the drawing of a crowded street into an offscreen window under four settings. The scene is
 * held as JSON texts, which are written to a temporary folder that the world takes as its asset
 * root; the street is then built by loading and instantiating them. Settings are applied once the
 * street exists, since the components they change come with the scene. Three untimed frames
 * follow, then the timed ones, and the counters and the optional picture are taken after the loop.
 */
#include "engine/Engine.h"
#include "engine/EngineTypes.h"
#include "engine/frame/World.h"
#include "engine/objects/Scenes.h"
#include "engine/platform/Window.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/rendering/Quality.h"
#include "engine/storage/Files.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace engine;

namespace {

constexpr int FigureCount = 50;
constexpr int BlockCount = 12;
constexpr float BlockLength = 10.0f;
constexpr float FrameTime = 1.0f / 60.0f;

// Each pair is a path without its extension and the JSON to store there. The texts refer to each
// other by these names, Figure to Joint and Joint to Limb, so a name must change in all places at
// once. A figure's twelve parts are hips, chest, head, jaw and two joints for each of four limbs.
constexpr std::pair<std::string_view, std::string_view> Files[] = {
    {"Limb", R"({ "$type": "Mesh", "parts": [{ "box": [0.17, 0.42, 0.19], "at": [0, -0.2, 0], "bevel": 0.03 }] })"},
    {"Joint", R"({ "$params": { "tint": "#86b85c" },
        "components": { "MeshRenderer": { "mesh": "Limb", "tint": "$tint" } } })"},
    {"Figure", R"({
        "components": { "Animator": { "controller": { "states": { "Walk": { "clip": { "loop": true, "tracks": {
            "LeftLeg": [[-25, 0, 0], [25, 0, 0]], "RightLeg": [[25, 0, 0], [-25, 0, 0]],
            "LeftArm": [[-70, 0, 0], [-90, 0, 0]], "RightArm": [[-90, 0, 0], [-70, 0, 0]],
            "Head": [[0, 0, -8], [0, 0, 8]], "Hips": [[0, -6, 0], [0, 6, 0]] } } } } } } },
        "children": [{ "name": "Hips", "position": [0, 0.85, 0],
          "components": { "MeshRenderer": { "mesh": { "parts": [
            { "box": [0.44, 0.2, 0.26], "bevel": 0.04, "color": "#3d5a8c" }] } } },
          "children": [
            { "name": "Chest", "components": { "MeshRenderer": { "mesh": { "parts": [
              { "box": [0.5, 0.55, 0.3], "on": [0, 0.08, 0], "bevel": 0.06, "color": "#d9583f" }] } } } },
            { "name": "Head", "position": [0, 0.65, 0], "components": { "MeshRenderer": { "mesh": { "parts": [
              { "box": 0.36, "on": [0, 0, 0], "bevel": 0.06, "color": "#86b85c" },
              { "box": 0.08, "at": [0.08, 0.22, 0.16], "mirror": "x", "color": "#ffe866", "glow": 1 }] } } },
              "children": [{ "name": "Jaw", "components": { "MeshRenderer": { "mesh": { "parts": [
                { "box": [0.24, 0.08, 0.2], "at": [0, 0.03, 0.11], "color": "#5f8a40" }] } } } }] },
            { "name": "LeftArm", "$extends": "Joint", "position": [-0.33, 0.55, 0],
              "children": [{ "$extends": "Joint", "position": [0, -0.36, 0], "scale": 0.85 }] },
            { "name": "RightArm", "$extends": "Joint", "position": [0.33, 0.55, 0],
              "children": [{ "$extends": "Joint", "position": [0, -0.36, 0], "scale": 0.85 }] },
            { "name": "LeftLeg", "$extends": "Joint", "$with": { "tint": "#3d5a8c" }, "position": [-0.12, -0.05, 0],
              "children": [{ "$extends": "Joint", "position": [0, -0.39, 0] }] },
            { "name": "RightLeg", "$extends": "Joint", "$with": { "tint": "#3d5a8c" }, "position": [0.12, -0.05, 0],
              "children": [{ "$extends": "Joint", "position": [0, -0.39, 0] }] }] }] })"},
    {"Block", R"({ "children": [
        { "name": "Houses", "components": { "MeshRenderer": { "mesh": { "parts": [{ "mirror": "x", "parts": [
            { "box": [5, 6, 8], "on": [10, 0, 0], "bevel": 0.15, "color": "#f0d9a8", "shade": 0.2 },
            { "box": [5.6, 2, 8.6], "on": [10, 6, 0], "taper": [0.1, 0.9], "color": "#c9573c" },
            { "box": [0.2, 1.3, 1.1], "at": [7.5, 1.8, -2.4], "repeat": [1, 2, 3], "step": [0, 2.5, 2.4],
              "bevel": 0.04, "color": "#5c9fd1" }] }] } } } },
        { "name": "Trees", "components": { "MeshRenderer": { "mesh": { "parts": [{ "mirror": "x", "parts": [
            { "cylinder": [0.18, 2.4], "on": [5.6, 0, 4], "color": "#7a5232" },
            { "blob": 1.3, "detail": 1, "at": [5.6, 3.2, 4], "rough": 0.15, "color": "#55ab45" }] }] } } } },
        { "name": "Fences", "components": { "MeshRenderer": { "mesh": { "parts": [
            { "box": [0.08, 0.9, 0.2], "on": [4.6, 0, -4], "repeat": 16, "step": [0, 0, 0.4], "mirror": "x" }] } } } }] })"},
    {"Scenes/Street", R"({ "objects": [
        { "name": "Camera", "tag": "MainCamera", "position": [0, 1.7, 0], "rotation": [4, 0, 0],
          "components": { "Camera": { "fieldOfView": 70 }, "PostProcessLayer": {} } },
        { "name": "Sun", "rotation": [48, 35, 0], "components": { "Light": {},
          "SceneLighting": { "lighting": { "fog": true, "fogStart": 20, "fogEnd": 110 } } } },
        { "name": "Volume", "components": { "PostProcessVolume": { "enabled": false,
          "profile": { "ambientOcclusion": {}, "motionBlur": {}, "chromaticAberration": { "intensity": 0.3 } } } } },
        { "name": "Scenery", "components": { "StaticScenery": {} } },
        { "name": "Ground", "components": { "MeshRenderer": { "castShadows": false, "mesh": { "parts": [
            { "quad": [8, 400], "color": "#77787f" },
            { "quad": [100, 400], "at": [54, 0, 0], "mirror": "x", "color": "#7dbb55" }] } } } }] })"}};

void BuildStreet() {
    Scenes::Load("Street");
    Transform& scenery = FindObject("Scenery")->GetTransform();
    for (int i = 0; i < BlockCount; ++i) {
        // Blocks become children of the object that carries StaticScenery; the figures below do
        // not. Their origins run from z 0 to 110, the distance at which the scene's fog ends.
        Instantiate(Assets::Load<SceneObject>("Block"), {Vec3(0, 0, static_cast<float>(i) * BlockLength), {}, scenery});
    }
    for (int i = 0; i < FigureCount; ++i) {
        const float distance = 5.0f + 0.6f * static_cast<float>(i);
        // The spread widens with distance: figure 0, at 5, stands up to 1.5 to either side, and
        // from figure 12 on the cap of 3.5 holds. The cap keeps the figures' centres on the road,
        // which is 8 wide.
        const float side = Random().Range(-1.0f, 1.0f) * std::min(distance * 0.3f, 3.5f);
        // The eyes are on the +z side of the head, so half a turn makes the figures face the
        // camera at z 0.
        Instantiate(Assets::Load<SceneObject>("Figure"), {Vec3(side, 0, distance), FromEuler(0, 180, 0)});
    }
}

/// The software renderer works on every core, so the processor time is that of all threads together.
void TimeAllThreads(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

// The order matters: settings from Antialiased on use Fxaa, so AllEffects has it too, and the
// setting's number, 0 to 3, goes into the picture's file name.
enum class Settings { NoShadows, Default, Antialiased, AllEffects };

/// Whole frames of a street with fifty walking figures of twelve parts each, at 540x960. If GRAVELHORN_SCREENSHOTS
/// names a folder, the last frame is saved there.
void CrowdedStreet(benchmark::State& state, Settings settings) {
    // Declared first and so destroyed last, after the window and the world that has it as an asset
    // root.
    const TemporaryFolder folder;
    for (const auto& [path, text] : Files) {
        WriteFileAtomically(folder.Path() / fmt::format("{}.json", path), text);
    }
    RegisterEngineTypes();
    Window window({.offscreen = true});
    World world({.assetRoots = {folder.Path()}});
    BuildStreet();
    // Both cases are written, so a run does not depend on what an earlier one left in the current
    // quality.
    Quality::Current().shadows = settings == Settings::NoShadows ? ShadowEdges::None : ShadowEdges::Soft;
    FindComponent<PostProcessLayer>()->antialiasing =
        settings >= Settings::Antialiased ? Antialiasing::Fxaa : Antialiasing::None;
    // The scene file has the volume disabled, so its ambient occlusion, motion blur and chromatic
    // aberration are switched on for AllEffects alone.
    FindComponent<PostProcessVolume>()->SetEnabled(settings == Settings::AllEffects);

    const auto runFrame = [&] {
        // The camera sways up to 0.3 to either side with the game's time, so the view changes from
        // frame to frame.
        Camera::Main()->GetTransform().SetPosition({0.3f * std::sin(Time::Now()), 1.7f, 0.0f});
        world.Step(FrameTime);
        window.Present();
    };
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        runFrame();
    }
    benchmark::IterationCount frames = 0;
    for (auto _ : state) {
        runFrame();
        // A frame that waits to be shown is filled in the next one's time; the last one is filled in its own.
        if (++frames == state.max_iterations) {
            // This is inside the timed loop on purpose: with 100 iterations, the 100th pays for
            // filling its own frame too, so 100 fillings are timed.
            window.ShowWaitingFrame();
        }
    }
    state.counters["draw calls"] = Graphics::Stats().drawCalls;
    state.counters["triangles"] = Graphics::Stats().triangles;
    state.counters["of them shadow"] = Graphics::Stats().shadowTriangles;
    if (const char* screenshots = std::getenv("GRAVELHORN_SCREENSHOTS")) {
        // The library may call this function again while it settles the iteration count, and each
        // call uses the same name, such as CrowdedStreet-3.png for AllEffects.
        Graphics::Capture().SavePng(fmt::format("{}/CrowdedStreet-{}.png", screenshots, static_cast<int>(settings)));
    }
}
// Each case differs from the one before it in one setting, so the gaps between their times show
// the cost of shadows, of Fxaa and of the volume's effects.
BENCHMARK_CAPTURE(CrowdedStreet, NoShadows, Settings::NoShadows)->Apply(TimeAllThreads);
BENCHMARK_CAPTURE(CrowdedStreet, Default, Settings::Default)->Apply(TimeAllThreads);
BENCHMARK_CAPTURE(CrowdedStreet, Antialiased, Settings::Antialiased)->Apply(TimeAllThreads);
BENCHMARK_CAPTURE(CrowdedStreet, AllEffects, Settings::AllEffects)->Apply(TimeAllThreads);

} // namespace
