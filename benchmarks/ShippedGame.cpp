/*
 * Brings the game to a loaded level, then lets a benchmark drive it frame by frame. The world is
 * made from Prepare in the initialiser list, so types and log listener are in place before the
 * constructor's body chooses a level and loads the scene. Any error logged from then on is kept
 * for Report.
 */
#include "ShippedGame.h"

#include "engine/Engine.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/objects/Scenes.h"
#include "engine/platform/Screen.h"
#include "game/GameTypes.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"

using namespace engine;
using Gravelhorn::Scripts::GameManager;

ShippedGame::ShippedGame(int levelId, int environmentId) : world(Prepare()) {
    Screen::SetSize(Screen::DefaultSize.width, Screen::DefaultSize.height);
    // The choices are stored before the scene loads, so that they are already there when it
    // starts.
    GameManager::CurrentLevel.Set(levelId);
    GameManager::LevelInfoTxt.Set(levelId);
    GameManager::Level5Tutorial.Set(1); // It has been seen.
    GameManager::EnvironmentId.Set(environmentId);
    Scenes::Load("Gameplay");
    // The limit is in game time: about 600 frames of 1/60 s, however long they really take.
    for (float waited = 0.0f; waited < 10.0f && !IsWaiting(); waited += FrameTime) {
        Step();
    }
    if (!IsWaiting()) {
        throw std::runtime_error(fmt::format("Level {} did not load", levelId));
    }
    Run(0.5f); // A spawner's burst outlasts the loading panel.
}

// Runs while `world`, the last member, is being initialised. The folder, the listener and the
// error text are declared before it and so already exist; moving `world` above them would break
// this.
WorldOptions ShippedGame::Prepare() {
    Gravelhorn::Scripts::RegisterGameTypes();
    Log::OnMessage.Add(&listener, [this](LogLevel level, const std::string& text) {
        if (level >= LogLevel::Error && firstError.empty()) {
            firstError = text;
        }
    });
    return {.dataFolder = data.Path(), .seed = 1};
}

void ShippedGame::Report(benchmark::State& state) const {
    if (!firstError.empty()) {
        state.SkipWithError(firstError.c_str());
    }
}

void ShippedGame::Run(float seconds) {
    for (float run = 0.0f; run < seconds; run += FrameTime) {
        Step();
    }
}

bool ShippedGame::IsWaiting() {
    const Ref<GameManager> game = GameManager::GManager();
    // The manager is tested first, because there may be none in the early frames.
    return game && !game->GetLevelManager()->IsLoading() && Service<NavigationWorld>().Mesh() != nullptr;
}
