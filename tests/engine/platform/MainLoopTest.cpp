/*
 * Runs the real main loop in a 64 by 64 window and ends it from inside a chosen frame. A listener
 * in the Finish phase counts frames and calls the given function once, so RunLoop returns only if
 * that call stops the loop. The tests then compare the frame count, wall time and processor time.
 */
#include "engine/platform/MainLoop.h"

#include "engine/frame/Application.h"
#include "engine/platform/Window.h"
#include "support/DrawingTest.h"

#include <chrono>
#include <csignal>
#include <ctime>

namespace engine {
namespace {

class MainLoopTest : public DrawingTest {
protected:
    MainLoopTest() : DrawingTest({64, 64}) { Graphics::SetDrawing(true); }

    /// Runs the loop, and calls `end` in the given frame.
    void RunLoop(int frame, void (*end)()) {
        World::On(Phase::Finish).Add(&listener, [=, this] {
            if (++frames == frame) {
                end();
            }
        });
        RunMainLoop(GetWindow(), GetWorld());
    }

    Object listener;
    int frames = 0;
};

TEST_F(MainLoopTest, WithoutVerticalSyncItKeepsToTheTargetRateAndSleepsBetweenFrames) {
    Screen::SetTargetFrameRate(25);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    RunLoop(6, &Application::RequestQuit);
    const double processorSeconds = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    EXPECT_EQ(frames, 6);
    // At 25 frames a second each frame lasts 40 ms, so six of them fill 240 ms, the last one
    // included.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(240));
    EXPECT_GE(Time::UnscaledNow(), 0.19f);
    EXPECT_LT(processorSeconds, 0.12) << "processor time is wall time: the loop spins";
}

TEST_F(MainLoopTest, ATerminationSignalEndsItAfterTheFrame) {
    RunLoop(2, [] { std::raise(SIGTERM); });
    EXPECT_EQ(frames, 2);
}

} // namespace
} // namespace engine
