#pragma once

#include "game/flow/HubListener.h"
#include "game/levels/EnvironmentsSo.h"

namespace engine {
class Camera;
}

namespace Gravelhorn::Scripts {

/// Keeps one environment's scene loaded beside the gameplay scene, with its fog, light and sky.
class EnvironmentManager final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<EnvironmentManager>& type);

    /// Requests are served in turn. Each calls back true at its end, also after an error, which is logged: a level is
    /// better played without scenery than not at all.
    void LoadEnvironment(int environmentId, const GameplayEvents::LoadedCallback& callback);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { InIt(); }

    void InIt();
    bool IsInPlace(int environmentId) const { return environmentId > 0 && environmentId == _lastLoadedEnvironmentId; }
    engine::Routine Serve(engine::RoutineHandle earlier, int environmentId, GameplayEvents::LoadedCallback callback);
    engine::Routine ChangeTo(int environmentId);
    void PaintSky(engine::Color color);

    std::string environmentSoPath = "Common/Environments";
    engine::Ref<EnvironmentsSo> eSo;     ///< If unset, it is loaded from that path.
    engine::Ref<engine::Camera> _camera; ///< If unset, the main one.

    std::string _gamePlaySceneName;
    EnvironmentStr _currentEnvironment;
    int _lastLoadedEnvironmentId = 0; ///< 0 while none is in place.
    engine::RoutineHandle lastRequest;
};

} // namespace Gravelhorn::Scripts
