#pragma once

#include "engine/Engine.h"
#include "engine/objects/Scenes.h"

namespace TarnwickFPSRuntime::CoreModules::SceneManagement {

class ILoadingProgress {
public:
    virtual ~ILoadingProgress() = default;
    /// 0..1.
    virtual float GetLoadingProgress() const = 0;
};

/// What a menu leaves behind for the loading scene.
struct PendingScene {
    /// The scene to go on to; empty when there is none.
    static inline engine::RunLong<std::string> TargetScene;
};

/// A background load that will replace the open scenes, but not before `Activate`. Without that it is dropped along
/// with this object, so a routine that holds one and is cut short leaves no load behind.
class HeldSceneLoad {
public:
    explicit HeldSceneLoad(std::string_view scene);
    HeldSceneLoad(const HeldSceneLoad&) = delete;
    HeldSceneLoad& operator=(const HeldSceneLoad&) = delete;
    ~HeldSceneLoad();

    /// The scene is unknown or faulty. The error has been logged.
    bool HasFailed() const { return !operation || operation->HasFailed(); }
    /// `shown`, moved for one frame towards the true progress in 0..1, by at most `rate` in a real second.
    float Follow(float shown, float rate) const;
    void Activate();

private:
    std::shared_ptr<engine::SceneOperation> operation;
};

} // namespace TarnwickFPSRuntime::CoreModules::SceneManagement
