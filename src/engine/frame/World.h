#pragma once

#include "engine/events/Event.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// The points of a frame at which services do their work, in order. Components' hooks run where the comments say.
enum class Phase {
    // For each physics step that is due: OnPhysicsStep, then
    Physics, ///< Simulates and delivers contacts. Physics-step waits end after it.
    // Once a frame:
    Input,
    Interface, ///< Hands touches to the controls.
    // OnUpdate, routines and delayed calls, then
    Navigation,
    Tweens,
    Animation,
    // OnLateUpdate, then
    Effects, ///< Particles, trails and sound: whatever follows the frame's final poses.
    Layout,
    Drawing,
    // End-of-frame waits, destruction and scene changes, then
    Finish,
    Count
};

struct WorldOptions {
    /// The folders that assets are read from; the first that has a file wins.
    std::vector<std::filesystem::path> assetRoots = ShippedAssetRoots();
    /// Where progress and settings are kept. With none, they last only for the run.
    std::filesystem::path dataFolder;
    std::uint32_t seed = 1;

    /// The game's own assets and the fonts, as found beside the running program.
    static std::vector<std::filesystem::path> ShippedAssetRoots();
};

/// One run of the game: its objects, assets, clocks and services. Only one exists at a time, and the rest of the
/// engine's interface refers to it. It needs no window; whoever owns it decides how long each frame is.
class World {
public:
    /// Runs the start-up hooks, with no scene loaded yet.
    explicit World(WorldOptions options);
    /// Runs the quit hooks, destroys every object, saves the preferences and resets all run-long state.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Runs one frame that took `seconds` of real time.
    void Step(float seconds);
    /// Tells components that the application went to the background, or came back. Going saves the preferences.
    void SetPaused(bool paused);

    /// Raised at `phase`: once a frame, but for `Physics` once for each physics step. A service subscribes in its
    /// constructor.
    static Event<>& On(Phase phase);
    /// Has `hook` run at the start of every world, before its first scene. Adding it again changes nothing.
    static void AddStartUpHook(void (*hook)());
};

} // namespace engine
