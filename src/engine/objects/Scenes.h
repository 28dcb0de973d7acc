#pragma once

#include "engine/events/Event.h"
#include "engine/routines/Waits.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LoadMode {
    Single,  ///< Replaces every loaded scene and becomes the active one, which new objects join.
    Additive ///< Joins the loaded scenes.
};

/// A load or unload under way. A routine can yield it to wait for its end.
class SceneOperation final : public PolledWait {
public:
    /// Where a load rests while its activation is held.
    static constexpr float HeldProgress = 0.9f;

    /// Raised once, when it has been carried out or has failed; never for one that was cancelled.
    Event<> OnCompleted;

    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    /// The scene's file was faulty. The error has been logged, and the loaded scenes are as they were.
    bool HasFailed() const { return failed; }
    /// True by default. While false, a load stops at `HeldProgress`.
    void AllowActivation(bool allow) { activationAllowed = allow; }
    bool IsActivationAllowed() const { return activationAllowed; }
    /// Drops it, unless it is done already.
    void Cancel() { done = true; }

    bool KeepWaiting() override { return !done; }

private:
    friend class SceneQueue;

    float progress = 0.0f;
    bool activationAllowed = true;
    bool done = false;
    bool failed = false;
};

/// Loads and unloads scenes. The scene "Gameplay" is the file Scenes/Gameplay.json.
///
/// A scene runs all its creations in document order, then its enables, then its starts. Scenes change only between
/// frames, and background work advances by frames rather than by the clock, so runs are repeatable.
class Scenes {
public:
    static bool Exists(std::string_view name);
    /// Loads at once, or at the end of the frame when called during one. Throws `DataError` for a missing or faulty
    /// scene, with nothing changed.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Loads over the next few frames. Logs an error and gives null if there is no such scene.
    static std::shared_ptr<SceneOperation> LoadInBackground(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Unloads at the end of the frame. Null if the scene is not loaded.
    static std::shared_ptr<SceneOperation> Unload(std::string_view name);

    static bool IsLoaded(std::string_view name);
    /// In order of loading.
    static std::vector<std::string> LoadedNames();
    /// Empty before the first single load, and after the active scene has been unloaded.
    static const std::string& ActiveName();
};

} // namespace engine
