/*
 * Steps a test world by hand and checks in which frame routines and delayed calls go on. A host
 * component notes a text together with the frame count, so one list shows both the frame and the
 * order within it. The fixture starts routines on that host, Step moves the world on, and the
 * tests compare the list. Whatever runs before the first Step is noted as frame 0.
 */
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class RoutineHost final : public Component {
public:
    // Delayed calls find their method by this described name; a name that is not described is
    // reported as an error.
    static void Describe(TypeBuilder<RoutineHost>& type) { type.Method("Ring", &RoutineHost::Ring); }

    void Ring() { Note("ring"); }
    void Note(std::string_view what) { notes.push_back(fmt::format("{}@{}", what, Time::FrameCount())); }

    Routine After(Wait wait, std::string note) {
        co_yield std::move(wait);
        Note(note);
    }
    /// Waits for each moment of a frame in turn.
    Routine EveryKindOfWait() {
        co_yield WaitPhysicsStep{};
        Note("physics");
        co_yield WaitSeconds{0.2f};
        Note("scaled");
        co_yield WaitEndOfFrame{};
        Note("end");
        co_yield NextFrame{};
        Note("next");
    }
    Routine AtOnce() {
        Note("at once");
        co_return;
    }
    /// Holds `token` for as long as its frame lives.
    Routine Interrupted(std::function<void()> interrupt, std::shared_ptr<int> token) {
        co_yield NextFrame{};
        interrupt();
        Note(fmt::format("ran on with {}", *token));
        co_yield NextFrame{};
        Note("too far");
    }

    std::vector<std::string> notes;
};

class RoutinesTest : public WorldTest {
protected:
    // Frames of 0.1 s turn waits into frame numbers: 0.3 s ends in frame 3.
    RoutinesTest() { frameTime = 0.1f; }

    RoutineHandle Start(Wait wait, std::string note) { return host->StartRoutine(host->After(std::move(wait), note)); }

    Ref<RoutineHost> host = CreateObject("Host")->AddComponent<RoutineHost>();
};

TEST_F(RoutinesTest, EachWaitEndsInItsFrame) {
    Start(WaitSeconds{0.3f}, "scaled");
    Start(WaitSeconds{0.0f}, "zero");
    Start(WaitSeconds{Infinity}, "never");
    Start(WaitEndOfFrame{}, "end");
    Start(WaitPhysicsStep{}, "physics");
    Start(WaitUntil{[] { return Time::FrameCount() == 2; }}, "until");
    // A condition that already holds does not suspend the routine, so this one finishes inside
    // Start.
    Start(WaitUntil{[] { return true; }}, "already");
    Step(5);
    EXPECT_THAT(host->notes, ElementsAre("already@0", "physics@1", "zero@1", "end@1", "until@2", "scaled@3"));
}

TEST_F(RoutinesTest, ARoutineThatChangesItsKindOfWaitGoesOnAtEachKindsMoment) {
    host->StartRoutine(host->EveryKindOfWait());
    Step(5);
    // The 0.2 s count from frame 1, where the physics wait ended, so they are over in frame 3,
    // whose end is still to come.
    EXPECT_THAT(host->notes, ElementsAre("physics@1", "scaled@3", "end@3", "next@4"));
}

TEST_F(RoutinesTest, OnlyScaledWaitsStandWhilePaused) {
    Time::SetScale(0.0f);
    Start(WaitSeconds{0.1f}, "scaled");
    Start(WaitRealSeconds{0.2f}, "real");
    Start(NextFrame{}, "frame");
    Step(5);
    EXPECT_THAT(host->notes, ElementsAre("frame@1", "real@2"));
}

TEST_F(RoutinesTest, ParentResumesInTheFrameInWhichItsChildEnds) {
    // The child never waits, so child and parent are both finished before Start returns.
    EXPECT_FALSE(Start(host->AtOnce(), "parent").IsRunning());
    Start(host->After(NextFrame{}, "nested"), "outer");
    // The handle of a running routine serves as a wait for its end.
    Start(Start(WaitSeconds{0.2f}, "other"), "waiter");
    Step(2);
    EXPECT_THAT(host->notes, ElementsAre("at once@0", "parent@0", "nested@1", "outer@1", "other@2", "waiter@2"));
}

// The interruption comes from inside the nested routine while its own frame is executing. That
// frame must outlive the call, since the token is read right after it, and go at the next wait.
TEST_F(RoutinesTest, RoutineEndedFromInsideRunsOnToItsNextWaitAndIsFreed) {
    RoutineHandle handle;
    const std::function<void()> interruptions[] = {
        [&] { handle.Stop(); },
        [&] { host->StopAllRoutines(); },
        [&] {
            host->GetObject().SetActive(false);
            host->GetObject().SetActive(true);
        },
    };
    for (const auto& interrupt : interruptions) {
        const auto token = std::make_shared<int>(7);
        handle = Start(host->Interrupted(interrupt, token), "parent");
        Step(3);
        // Only the start is compared because the frame differs per round: 1, 4, then 7.
        EXPECT_THAT(std::exchange(host->notes, {}), ElementsAre(testing::StartsWith("ran on with 7")));
        // Only the local pointer is left, so the routine's frame and its copy are gone.
        EXPECT_EQ(token.use_count(), 1);
        handle.Stop();
    }
}

TEST_F(RoutinesTest, DisablingTheComponentNeitherEndsNorRefusesRoutines) {
    Start(NextFrame{}, "before");
    host->SetEnabled(false);
    Start(NextFrame{}, "after");
    Step();
    host->GetObject().SetActive(false);
    EXPECT_FALSE(Start(NextFrame{}, "inactive").IsRunning());
    EXPECT_THAT(host->notes, ElementsAre("before@1", "after@1"));
}

TEST_F(RoutinesTest, ExceptionEndsOnlyItsOwnChain) {
    // The null token is never read, as the exception leaves the routine first.
    Start(host->Interrupted([] { throw std::runtime_error("jammed"); }, nullptr), "parent");
    Start(NextFrame{}, "bystander");
    Step(3);
    EXPECT_TRUE(TakeError("Host (RoutineHost): jammed"));
    EXPECT_THAT(host->notes, ElementsAre("bystander@1"));
}

TEST_F(RoutinesTest, DelayedCallsStackSurviveDeactivationAndAreCancelledByName) {
    host->CallLater("Ring", 0.2f);
    host->CallLater("Ring", 0.1f);
    host->CallLater("Ring", 0.5f);
    host->GetObject().SetActive(false);
    Step(3);
    EXPECT_TRUE(host->IsCallPending("Ring"));
    host->CancelCalls("Ring");
    Step(5);
    // The 0.5 s call was due in frame 5 and was cancelled after frame 3.
    EXPECT_THAT(host->notes, ElementsAre("ring@1", "ring@2"));

    host->CallLater("Knock", 0.0f);
    EXPECT_TRUE(TakeError("no described method 'Knock'"));
}

} // namespace
