#include "engine/platform/MainLoop.h"

#include "engine/frame/Application.h"
#include "engine/platform/Window.h"
#include "support/DrawingTest.h"

#include <chrono>
#include <csignal>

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

TEST_F(MainLoopTest, WithoutVerticalSyncItKeepsToTheTargetRateInRealTime) {
    Screen::SetTargetFrameRate(25);
    const auto start = std::chrono::steady_clock::now();
    RunLoop(6, &Application::RequestQuit);
    EXPECT_EQ(frames, 6);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(240));
    EXPECT_GE(Time::UnscaledNow(), 0.19f);
}

TEST_F(MainLoopTest, ATerminationSignalEndsItAfterTheFrame) {
    RunLoop(2, [] { std::raise(SIGTERM); });
    EXPECT_EQ(frames, 2);
}

} // namespace
} // namespace engine
