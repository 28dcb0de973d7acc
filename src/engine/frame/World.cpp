/*
 * Takes one run of the game from start to end. The constructor claims the only world, sets up
 * services and runs the start-up hooks. Each Step then advances the clock and drives lifecycle
 * hooks, phase events and routines in one fixed order, and the destructor quits, saves and resets.
 * State lives in the services, which join a frame by subscribing through On, so the order of calls
 * in Step is what they depend on.
 */
#include "engine/frame/World.h"

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/frame/Application.h"
#include "engine/frame/ApplicationState.h"
#include "engine/frame/Clock.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/SceneQueue.h"
#include "engine/routines/DelayedCalls.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace engine {
namespace {

RunLong<bool> worldExists;
std::array<StaticEvent<>, static_cast<int>(Phase::Count)> phaseEvents;
// Constant initialization makes the list usable from other files' static initializers, which may
// run before this file's.
constinit std::vector<void (*)()> startUpHooks;

/// Logs an exception that belongs to no one object, and goes on.
template <class Work>
void Attempt(std::string_view what, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, fmt::format("{}: {}", what, error.what()));
    }
}

void Run(Phase phase) {
    Attempt("An engine service failed", [phase] { World::On(phase).Raise(); });
}

void RunPhysicsSteps() {
    Clock& clock = Service<Clock>();
    // The backlog was capped with the fixed step as it was when the frame began. If a hook then
    // shrinks the step, the count still ends the loop at 40.
    for (int step = 0; step < Clock::MaxStepsPerFrame && clock.TakePhysicsStep(); ++step) {
        // While this is set, Time::Delta gives hooks, handlers and resumed routines the fixed
        // step.
        clock.inPhysicsStep = true;
        Service<Lifecycle>().RunPhysicsStepHooks();
        Run(Phase::Physics);
        Service<RoutineScheduler>().Resume(ResumePoint::PhysicsStep);
        clock.inPhysicsStep = false;
    }
}

} // namespace

std::vector<std::filesystem::path> WorldOptions::ShippedAssetRoots() {
    return {Application::InstallFolder() / "assets", Application::InstallFolder() / "system-assets"};
}

World::World(WorldOptions options) {
    if (std::exchange(*worldExists, true)) {
        throw std::logic_error("there is a world already");
    }
    Service<ApplicationState>().dataFolder = std::move(options.dataFolder);
    Service<Clock>();
    Service<AssetStore>().Files().SetRoots(options.assetRoots);
    // Seeded before the hooks run, so what they draw follows from the seed too.
    Random() = RandomGenerator(options.seed);
    for (const auto hook : startUpHooks) {
        Attempt("Start-up failed", hook);
    }
}

World::~World() {
    // Set first, so that quit hooks already see IsQuitting as true. Saving comes after them, which
    // keeps the preferences they change.
    Service<ApplicationState>().quitting = true;
    Attempt("Quitting failed", [] { Service<Lifecycle>().Quit(); });
    Preferences::Save();
    Service<AssetStore>().Clear();
    RunState::ResetAll();
}

void World::Step(float seconds) {
    const Lifecycle::Busy busy;
    Lifecycle& lifecycle = Service<Lifecycle>();
    RoutineScheduler& routines = Service<RoutineScheduler>();

    Service<Clock>().BeginFrame(seconds);
    lifecycle.RunStarts();
    RunPhysicsSteps();

    Run(Phase::Input);
    Run(Phase::Interface);
    lifecycle.RunUpdates();
    routines.Resume(ResumePoint::Update);
    Service<DelayedCalls>().RunDue();

    Run(Phase::Navigation);
    Run(Phase::Tweens);
    Run(Phase::Animation);
    lifecycle.RunLateUpdates();

    Run(Phase::Effects);
    Run(Phase::Layout);
    Run(Phase::Drawing);
    routines.Resume(ResumePoint::EndOfFrame);

    lifecycle.RunDestruction();
    Service<SceneQueue>().Advance();
    Run(Phase::Finish);
}

void World::SetPaused(bool paused) {
    // The exchange returns the old state, so repeating the current one notifies nobody.
    if (std::exchange(Service<ApplicationState>().paused, paused) == paused) {
        return;
    }
    Service<Lifecycle>().NotifyPause(paused);
    Attempt("Pausing failed", [paused] { Application::OnPauseChanged.Raise(paused); });
    // Saving follows the notifications, so preferences changed by their handlers are stored.
    if (paused) {
        Preferences::Save();
    }
}

Event<>& World::On(Phase phase) {
    // Phase::Count is one past the end, and at() throws std::out_of_range for it.
    return phaseEvents.at(static_cast<std::size_t>(phase));
}

void World::AddStartUpHook(void (*hook)()) {
    if (std::ranges::find(startUpHooks, hook) == startUpHooks.end()) {
        startUpHooks.push_back(hook);
    }
}

} // namespace engine
