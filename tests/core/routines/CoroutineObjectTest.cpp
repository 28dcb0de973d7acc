/*
 * Checks that a CoroutineObject runs one routine at a time for its owner and knows when it is
 * busy. TimedWorker's routine writes its name when it begins and its name with "!" when it ends,
 * so the trace tells which routines started, finished or were cut off. The first step runs inside
 * Start itself, before Start returns, and several tests act from within that step.
 */
#include "core/routines/CoroutineObject.h"

#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace {

class TimedWorker final : public Component {
public:
    /// Notes its name, calls `duringFirstStep`, waits, and notes its name again with a "!".
    Routine Work(std::string name, int frames) {
        trace += name;
        if (duringFirstStep) {
            // The hook is emptied before it is called. A routine started from inside the hook
            // would otherwise find it still set and call it again without end.
            std::exchange(duringFirstStep, {})();
        }
        for (int i = 0; i < frames; ++i) {
            co_yield NextFrame{};
        }
        trace += name + "!";
    }

    Routine WorkThenChain() {
        co_yield NextFrame{};
        // Runs in the last step of a routine that the same object still holds, so the object is
        // busy and the start has to be forced.
        chain.Start([this] { return Work("next", 5); }, true);
    }

    bool Start(std::string name, int frames, bool force = false) {
        return work.Start(&TimedWorker::Work, std::move(name), frames, force);
    }

    CoroutineObject<std::string, int> work{this};
    CoroutineObject<> chain{this};
    std::function<void()> duringFirstStep;
    std::string trace;
};

class CoroutineObjectTest : public WorldTest {
protected:
    Ref<TimedWorker> worker = CreateObject("Worker")->AddComponent<TimedWorker>();
};

TEST_F(CoroutineObjectTest, RunsOneRoutineAndReplacesItOnlyWhenForced) {
    EXPECT_FALSE(worker->work.Stop());
    EXPECT_TRUE(worker->Start("a", 2));
    EXPECT_FALSE(worker->Start("b", 2));
    EXPECT_TRUE(worker->Start("c", 2, true));
    EXPECT_TRUE(worker->work.IsProcessing());
    Step(4);
    EXPECT_FALSE(worker->work.IsProcessing());

    EXPECT_TRUE(worker->Start("d", 2));
    EXPECT_TRUE(worker->work.Stop());
    Step(4);
    // "a" is cut off by the forced "c", "b" is refused and never writes, "c" runs to its end, and
    // "d" is stopped while waiting.
    EXPECT_EQ(worker->trace, "acc!d");
}

TEST_F(CoroutineObjectTest, StaysBusyAfterDeactivationUntilStopped) {
    worker->Start("a", 2);
    // Deactivation ends the routine for good, as no "a!" follows later, but the object goes on
    // counting itself as busy. Even a forced start fails while the worker is inactive, and a plain
    // one fails after reactivation until Stop is called.
    worker->GetObject().SetActive(false);
    EXPECT_FALSE(worker->Start("b", 2, true));
    worker->GetObject().SetActive(true);
    Step(4);
    EXPECT_FALSE(worker->Start("c", 2));
    EXPECT_TRUE(worker->work.Stop());
    EXPECT_EQ(worker->trace, "a");
}

TEST_F(CoroutineObjectTest, ARoutineThatEndsInsideItsStartLeavesItIdle) {
    EXPECT_TRUE(worker->Start("a", 0));
    EXPECT_FALSE(worker->work.IsProcessing());

    // Here the deactivation happens while Start is still running the first step, and unlike the
    // case above the object ends up idle.
    worker->duringFirstStep = [&] { worker->GetObject().SetActive(false); };
    EXPECT_TRUE(worker->Start("b", 2));
    EXPECT_FALSE(worker->work.IsProcessing());
}

TEST_F(CoroutineObjectTest, ARoutineCanStopOrReplaceItselfInItsFirstStep) {
    worker->duringFirstStep = [&] { EXPECT_TRUE(worker->work.Stop()); };
    worker->Start("a", 1);
    // "b" starts its own replacement before its first wait. When control returns to the outer
    // Start, the object must go on tracking "c" and not "b", which never writes "b!".
    worker->duringFirstStep = [&] { worker->Start("c", 1, true); };
    worker->Start("b", 1);
    EXPECT_TRUE(worker->work.IsProcessing());
    Step(3);
    EXPECT_EQ(worker->trace, "abcc!");
    EXPECT_FALSE(worker->work.IsProcessing());
}

TEST_F(CoroutineObjectTest, AnEndingRoutineLeavesItsSuccessorAlone) {
    worker->chain.Start(&TimedWorker::WorkThenChain);
    Step(3);
    // Stop returns true only if the first routine, in ending, did not clear the record of the one
    // it had started. "next" still had frames to wait, so its "!" is never written.
    EXPECT_TRUE(worker->chain.Stop());
    Step(8);
    EXPECT_EQ(worker->trace, "next");
}

TEST_F(CoroutineObjectTest, NeedsAnOwnerAndTakesItsRoutineWithIt) {
    {
        CoroutineObject<std::string, int> loose;
        // Without an owner the start throws before the routine takes its first step, so "a" is not
        // in the trace.
        EXPECT_THROW(loose.Start(worker.Get(), &TimedWorker::Work, "a", 1), NullReferenceError);
        loose.SetOwner(worker);
        EXPECT_TRUE(loose.Start(worker.Get(), &TimedWorker::Work, "b", 1));
    }
    // The scope has ended and destroyed the object, which stopped its routine: "b" never gets its
    // "!".
    Step(3);
    EXPECT_EQ(worker->trace, "b");
}

} // namespace
