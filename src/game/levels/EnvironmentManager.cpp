/*
 * Swaps the scenery scene that lies beside the gameplay scene and applies its fog, light and sky.
 * Each request becomes a routine that first waits for the request before it, so two swaps never
 * overlap. The id of the environment in place is cleared before a swap and set again after a
 * successful load, which lets a later request tell whether there is work to do.
 */
#include "game/levels/EnvironmentManager.h"

#include "engine/objects/Scenes.h"
#include "engine/rendering/Camera.h"
#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

void ApplyLighting(const EnvironmentStr& environment) {
    Lighting& lighting = Lighting::Current();
    lighting.fog = environment.hasFog;
    lighting.fogMode = environment.fogMode;
    lighting.fogColor = environment.fogColor;
    // Linear fog is set by its two distances, the other modes by density; the values of the unused
    // kind stay as they were.
    if (environment.fogMode == FogMode::Linear) {
        lighting.fogStart = environment.nearFog;
        lighting.fogEnd = environment.farFog;
    } else {
        lighting.fogDensity = environment.fogDensity;
    }

    lighting.ambientMode = environment.lightMode;
    if (environment.lightMode != AmbientMode::Sky) {
        lighting.ambientColor = environment.lightColor;
    }
}

} // namespace

void EnvironmentManager::Describe(TypeBuilder<EnvironmentManager>& type) {
    type.Field("environmentSoPath", &EnvironmentManager::environmentSoPath)
        .Field("eSo", &EnvironmentManager::eSo)
        .Field("_camera", &EnvironmentManager::_camera);
}

void EnvironmentManager::OnCreate() {
    // `ChangeTo` spares the scene of this name when it unloads the rest.
    _gamePlaySceneName = Scenes::ActiveName();
}

void EnvironmentManager::OnEnable() {
    InIt();
    Listen(&GameplayEvents::OnEnvironmentLoad, &EnvironmentManager::LoadEnvironment);
}

// Runs at enabling and again at start. It fills just what is still unset, so the second call can
// find a camera that the first one missed.
void EnvironmentManager::InIt() {
    if (!eSo) {
        eSo = Assets::Load<EnvironmentsSo>(environmentSoPath);
    }
    if (!_camera) {
        _camera = Camera::Main();
    }
}

void EnvironmentManager::LoadEnvironment(int environmentId, const GameplayEvents::LoadedCallback& callback) {
    // The old handle goes in as an argument before the new one replaces it, which links the
    // requests into a queue.
    lastRequest = StartRoutine(Serve(lastRequest, environmentId, callback));
}

Routine EnvironmentManager::Serve(RoutineHandle earlier, int environmentId, GameplayEvents::LoadedCallback callback) {
    if (earlier.IsRunning()) {
        co_yield earlier;
    }
    // Tested after the wait, because the earlier request may have changed the environment. Of two
    // requests for environment 2 in a row, the second finds it in place and calls back without a
    // reload.
    const bool wasInPlace = IsInPlace(environmentId);
    if (!wasInPlace) {
        co_yield ChangeTo(environmentId);
    }
    if (callback) {
        callback(true);
    }
    if (!wasInPlace && IsInPlace(environmentId) && GameManager::GManager()->LogsEnabled()) {
        Log::Info("Scene Loaded");
    }
}

Routine EnvironmentManager::ChangeTo(int environmentId) {
    const std::optional<int> index = eSo->FindIndexById(environmentId);
    // An unknown id ends here, before anything is unloaded, so the old scenery stays.
    if (!index) {
        Log::Error("There is no environment {}.", environmentId);
        co_return;
    }
    _currentEnvironment = eSo->Environments()[*index];

    // From here on the old scenery counts as gone. If the load fails the id stays 0, and the next
    // request for any environment tries again.
    _lastLoadedEnvironmentId = 0;
    for (const std::string& scene : Scenes::LoadedNames()) {
        if (scene != _gamePlaySceneName) {
            Scenes::Unload(scene);
        }
    }
    co_yield NextFrame{};

    if (!Scenes::Exists(_currentEnvironment.sceneName)) {
        Log::Error("Environment {} of \"{}\" names the scene '{}', and there is no such scene.", environmentId,
                   eSo->Path(), _currentEnvironment.sceneName);
        co_return;
    }
    // The scene loader logs what else goes wrong.
    const std::shared_ptr<SceneOperation> load =
        Scenes::LoadInBackground(_currentEnvironment.sceneName, LoadMode::Additive);
    if (!load) {
        co_return;
    }
    co_yield load;
    if (load->HasFailed()) {
        co_return;
    }

    _lastLoadedEnvironmentId = environmentId;
    ApplyLighting(_currentEnvironment);
    PaintSky(_currentEnvironment.skyBoxColor);
}

void EnvironmentManager::PaintSky(Color color) {
    const Ref<GameManager> game = GameManager::GManager();
    // The camera found here is kept for later calls.
    if (!_camera) {
        _camera = game->GetCamera();
    }
    for (const Ref<Camera>& camera : {game->HeadCamera(), _camera}) {
        if (camera) {
            camera->background = color;
        }
    }
}

} // namespace Gravelhorn::Scripts
