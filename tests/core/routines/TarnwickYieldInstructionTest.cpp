/*
 * Follows a wait instruction through starting, pausing, resuming, finishing and termination.
 * CountingWait appends each update and callback to one trace, so the tests can compare the exact
 * order of events. It is polled either by a routine that yields it or by calling KeepWaiting
 * directly.
 */
#include "core/routines/TarnwickYieldInstruction.h"

#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace {

/// Waits for `updatesLeft` updates, and notes all that happens to it.
class CountingWait final : public TarnwickYieldInstruction, public Object {
public:
    explicit CountingWait(int updates) : updatesLeft(updates) {
        OnStartedCallback.Add(this, [this] { trace += "started "; });
        OnPausedCallback.Add(this, [this] { trace += "paused "; });
        OnTerminatedCallback.Add(this, [this] { trace += "terminated "; });
        OnDoneCallback.Add(this, [this] { trace += "done "; });
    }

    int updatesLeft;
    std::string trace;

private:
    bool Update() override {
        trace += "update ";
        // True means keep waiting. Starting from 2, the first update leaves 1 and goes on, and the
        // second leaves 0 and ends the wait.
        return --updatesLeft > 0;
    }
};

// The flag is written through a plain pointer, so the caller's variable must outlive the routine.
Routine WaitThenSet(std::shared_ptr<PolledWait> wait, bool* finished) {
    co_yield wait;
    *finished = true;
}

using YieldInstructionTest = WorldTest;

TEST_F(YieldInstructionTest, HoldsARoutineWhilePausedAndReleasesItWhenDone) {
    const auto wait = std::make_shared<CountingWait>(2);
    bool finished = false;
    // Starting the routine already polls the wait once, so "started update" is in the trace before
    // the first pause.
    CreateObject("Waiter")->GetTransform().StartRoutine(WaitThenSet(wait, &finished));
    wait->Pause();
    // A second pause changes nothing and is not reported again.
    wait->Pause();
    Step(5);
    EXPECT_FALSE(finished);
    wait->Resume();
    Step();
    EXPECT_TRUE(finished);
    EXPECT_EQ(wait->trace, "started update paused update done ");

    EXPECT_FALSE(wait->KeepWaiting()) << "the wait after an ended one is over at once";
    wait->updatesLeft = 5;
    // The wait can be used again: after one poll that returns false without an update, polling
    // updates it once more.
    EXPECT_TRUE(wait->KeepWaiting());
    EXPECT_EQ(wait->trace, "started update paused update done update ");
}

TEST_F(YieldInstructionTest, TerminatesOnlyOnceStartedAndResetDropsSubscribers) {
    CountingWait wait(9);
    // Neither call has any effect before the first poll has started the wait, so the trace begins
    // with "started update" and shows no pause.
    wait.Terminate();
    wait.Pause();
    EXPECT_TRUE(wait.KeepWaiting());
    wait.Terminate();
    wait.Reset();
    wait.Terminate();
    EXPECT_FALSE(wait.KeepWaiting());
    EXPECT_EQ(wait.trace, "started update terminated terminated ");
}

} // namespace
