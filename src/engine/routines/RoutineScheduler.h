#pragma once

#include "engine/objects/SceneObject.h"
#include "engine/routines/BlockPool.h"
#include "engine/routines/Routine.h"

namespace engine {

/// The moments of a frame at which waits can end.
enum class ResumePoint { Update, PhysicsStep, EndOfFrame, RoutineEnded };

/// When a routine can go on next: at which moments of a frame, and from when on. A scheduler keeps this beside each
/// routine, so that it passes over a waiting one without reading its memory.
struct RoutineOutlook {
    std::uint8_t points = 0;      ///< Bit `1 << ResumePoint` for each moment at which the wait may end.
    double notBefore = -Infinity; ///< The scaled time before which it cannot end at `Update`.

    bool MayResume(ResumePoint point, double now) const {
        return (points & 1u << static_cast<int>(point)) != 0 && (point != ResumePoint::Update || now >= notBefore);
    }
};

/// One started routine, with the chain of those nested in it.
class RoutineTask final : public Object {
public:
    RoutineTask(Component& owner, Routine routine);

    Component& Owner() const { return owner; }
    bool HasEnded() const { return ended; }
    /// Runs to the first wait.
    void Begin();
    /// Runs on if the current wait is over.
    void Poll(ResumePoint point);
    /// Asks for the memory that holds what the routine waits for, ahead of a poll.
    void PrefetchWait() const;
    /// What its current wait allows; nothing once it has ended.
    RoutineOutlook Outlook() const;
    void End();

    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) { BlockPool::Free(block, size); }

private:
    template <class Work>
    void Execute(Work work);
    void RunToNextWait();
    /// Notes when a fresh wait began; true if it is over already.
    bool BeginWait(Wait& wait);
    bool IsWaitOver(ResumePoint point);

    Component& owner; ///< Outlives the task's run: a component's routines end before it is freed.
    Routine root;
    Routine::Frame innermost;
    std::int64_t waitFrame = 0;
    double wakeTime = 0.0;
    bool executing = false;
    bool ended = false;
};

/// Resumes every started routine, in order of starting.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    /// Ends the routines of an object's components, or of just one of them.
    void StopAll(SceneObject& object, const Component* only = nullptr);
    void Resume(ResumePoint point);

    void NoteEnded(RoutineTask& task);

private:
    struct Entry {
        std::unique_ptr<RoutineTask> task;
        RoutineOutlook outlook;
    };

    void PollAll(ResumePoint point);

    std::vector<Entry> tasks;
    bool anyEnded = false;
};

} // namespace engine
