#include "engine/platform/MainLoop.h"

#include "engine/frame/Application.h"
#include "engine/frame/World.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// How often a paused game wakes up to look for signals.
constexpr float BackgroundWakeSeconds = 0.25f;
constexpr int FallbackFrameRate = 60;

/// The least time that a frame may take.
Seconds FrameInterval(const Window& window) {
    const int displayRate = window.DisplayResolution().refreshRate;
    const auto rate = static_cast<float>(displayRate > 0 ? displayRate : FallbackFrameRate);
    const auto target = static_cast<float>(Screen::TargetFrameRate());
    const bool belowDisplay = target > 0.0f && target < 0.95f * rate;
    if (window.IsSynced() && !belowDisplay) {
        // Some drivers accept vertical sync and then do not wait. This limit is too loose to fight one that does.
        return Seconds(0.9f / rate);
    }
    return Seconds(1.0f / (target > 0.0f ? target : rate));
}

/// Measures frames, and sleeps away what is left of each.
class FramePacer {
public:
    /// The real seconds since the last frame began.
    float BeginFrame() {
        const Clock::time_point last = std::exchange(frameStart, Clock::now());
        return Seconds(frameStart - last).count();
    }

    /// Deadlines follow one another, so that oversleeping does not lower the rate; a slow frame is not made up for.
    void EndFrame(Seconds interval) {
        deadline = std::max(deadline + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
        std::this_thread::sleep_until(deadline);
    }

private:
    Clock::time_point frameStart = Clock::now();
    Clock::time_point deadline = frameStart;
};

void WaitForForeground(EventPump& events) {
    while (!events.IsInForeground() && !Application::IsQuitRequested()) {
        EventPump::Wait(BackgroundWakeSeconds);
        events.Pump();
    }
}

} // namespace

// SDL turns SIGINT and SIGTERM into the same event as closing the window.
void RunMainLoop(Window& window, World& world) {
    EventPump events(window);
    FramePacer pacer;
    for (events.Pump(); !Application::IsQuitRequested(); events.Pump()) {
        if (events.IsInForeground()) {
            world.Step(pacer.BeginFrame());
            window.Present();
            pacer.EndFrame(FrameInterval(window));
        } else {
            world.SetPaused(true);
            WaitForForeground(events);
            world.SetPaused(false);
            pacer = {};
        }
    }
}

} // namespace engine
