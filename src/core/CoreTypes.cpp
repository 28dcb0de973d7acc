/*
 * Registers the engine's types, then this layer's own, and hooks input set-up into the start of a
 * world.
 */
#include "core/CoreTypes.h"

#include "core/console/BuiltinCommands.h"
#include "core/console/Console.h"
#include "core/input/InputReceiver.h"
#include "core/scenes/TargetSceneLoader.h"
#include "core/stats/GameStatsAnalyst.h"
#include "engine/EngineTypes.h"
#include "engine/frame/World.h"

namespace TarnwickFPSRuntime::CoreModules {

void RegisterCoreTypes() {
    engine::RegisterEngineTypes();
    engine::RegisterTypes<InputConfig, CommandLine::Console, CommandLine::BuiltinCommands, GameStatsAnalyst,
                          SceneManagement::TargetSceneLoader>();
    // Only the function's address is handed over, so registering does not itself initialize input.
    engine::World::AddStartUpHook(&InputReceiver::Initialize);
}

} // namespace TarnwickFPSRuntime::CoreModules
