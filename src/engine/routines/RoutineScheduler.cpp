/*
 * Runs coroutines as tasks that belong to components, and resumes each when what it yielded is
 * over. `Start` lists a task and runs it to its first wait. `Resume` polls the tasks whose stored
 * outlook allows the given point of the frame, then erases ended ones and polls those that wait
 * for other routines, until no more end. In a task, `innermost` is the frame to resume next, and
 * each yielded routine is owned by the wait of the one that yielded it, so dropping `root` frees
 * the whole chain.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/Engine.h"
#include "engine/base/Prefetch.h"
#include "engine/frame/Clock.h"
#include "engine/objects/Lifecycle.h"

namespace engine {
namespace {

/// Asks a wait that has a condition of its own. Other waits give false.
bool ConditionHolds(Wait& wait) {
    if (const auto* until = std::get_if<WaitUntil>(&wait)) {
        return until->condition();
    }
    if (const auto* polled = std::get_if<std::shared_ptr<PolledWait>>(&wait)) {
        // A null pointer counts as a wait that is over.
        return *polled == nullptr || !(*polled)->KeepWaiting();
    }
    const auto* other = std::get_if<RoutineHandle>(&wait);
    return other != nullptr && !other->IsRunning();
}

} // namespace

std::suspend_always Routine::promise_type::yield_value(Wait next) {
    wait = std::move(next);
    return {};
}

// The size is that of the whole coroutine frame, not just the promise, so it differs between
// routines.
void* Routine::promise_type::operator new(std::size_t size) {
    return BlockPool::Allocate(size);
}

void Routine::promise_type::operator delete(void* memory, std::size_t size) {
    BlockPool::Free(memory, size);
}

bool RoutineHandle::IsRunning() const {
    return task && !task->HasEnded();
}

void RoutineHandle::Stop() const {
    if (task) {
        task->End();
    }
}

RoutineTask::RoutineTask(Component& owner, Routine routine)
    : owner(owner), root(std::move(routine)), innermost(root.frame) {}

void RoutineTask::Begin() {
    const Lifecycle::Busy busy;
    Execute([this] { innermost ? RunToNextWait() : End(); });
}

void RoutineTask::Poll(ResumePoint point) {
    // An ended task stays listed until the next sweep, so it may still be polled.
    if (!ended) {
        Execute([&] {
            if (IsWaitOver(point)) {
                RunToNextWait();
            }
        });
    }
}

void RoutineTask::PrefetchWait() const {
    Prefetch(innermost.address());
}

void RoutineTask::End() {
    // May run twice for one task: a stop from inside its own code only marks and reports it, since
    // a running coroutine must not be destroyed, and `Execute` calls again to free the frames.
    if (!std::exchange(ended, true)) {
        Service<RoutineScheduler>().NoteEnded(*this);
    }
    if (!executing) {
        root = {};
    }
}

/// Keeps the routine's frames alive while its code is on the stack, even if it is stopped meanwhile.
template <class Work>
void RoutineTask::Execute(Work work) {
    executing = true;
    // Cleared only when the work returns normally, so an exception that `Guarded` stops leaves it
    // set and ends the task.
    bool failed = true;
    Guarded(owner, [&] {
        work();
        failed = false;
    });
    executing = false;
    if (failed || ended) {
        End();
    }
}

void RoutineTask::RunToNextWait() {
    while (!ended) {
        Routine::promise_type& promise = innermost.promise();
        promise.wait = NextFrame{}; // Frees a nested routine that has just ended.
        innermost.resume();
        // The coroutine's own exception was stored in its promise. Thrown on from here, it ends
        // the whole task, and the parents are not resumed.
        if (promise.error) {
            std::rethrow_exception(promise.error);
        }

        if (innermost.done()) {
            innermost = promise.parent;
            if (!innermost) {
                End();
            }
        } else if (const auto* nested = std::get_if<Routine>(&promise.wait)) {
            // An empty routine has nothing to run, so the loop resumes the one that yielded it at
            // once.
            if (nested->frame) {
                // The yielder becomes the parent and the nested frame the innermost. When that is
                // done, the parent takes over again and goes on without waiting for a frame.
                nested->frame.promise().parent = std::exchange(innermost, nested->frame);
            }
        } else if (ended || !BeginWait(promise.wait)) {
            return;
        }
    }
}

bool RoutineTask::BeginWait(Wait& wait) {
    // Noted for every wait, so that an update in the same frame does not end it. Even a wait of
    // zero seconds therefore lasts until a later frame, while a condition that already holds
    // returns true and does not wait at all.
    waitFrame = Time::FrameCount();
    if (const auto* scaled = std::get_if<WaitSeconds>(&wait)) {
        wakeTime = Clock::Deadline(Time::PreciseNow(), scaled->seconds);
    } else if (const auto* real = std::get_if<WaitRealSeconds>(&wait)) {
        wakeTime = Clock::Deadline(Time::PreciseUnscaledNow(), real->seconds);
    }
    return ConditionHolds(wait);
}

RoutineOutlook RoutineTask::Outlook() const {
    constexpr auto At = [](ResumePoint point) { return static_cast<std::uint8_t>(1u << static_cast<int>(point)); };
    if (ended) {
        return {};
    }
    const Wait& wait = innermost.promise().wait;
    if (std::holds_alternative<WaitPhysicsStep>(wait)) {
        return {At(ResumePoint::PhysicsStep)};
    }
    if (std::holds_alternative<WaitEndOfFrame>(wait)) {
        return {At(ResumePoint::EndOfFrame)};
    }
    if (std::holds_alternative<RoutineHandle>(wait)) {
        return {static_cast<std::uint8_t>(At(ResumePoint::Update) | At(ResumePoint::RoutineEnded))};
    }
    // Only scaled waits give a time, because `PollAll` compares it with the scaled clock. Waits in
    // real time are polled at each update instead.
    return {At(ResumePoint::Update), std::holds_alternative<WaitSeconds>(wait) ? wakeTime : -Infinity};
}

bool RoutineTask::IsWaitOver(ResumePoint point) {
    Wait& wait = innermost.promise().wait;
    switch (point) {
    case ResumePoint::PhysicsStep: return std::holds_alternative<WaitPhysicsStep>(wait);
    case ResumePoint::EndOfFrame: return std::holds_alternative<WaitEndOfFrame>(wait);
    case ResumePoint::RoutineEnded: return std::holds_alternative<RoutineHandle>(wait) && ConditionHolds(wait);
    case ResumePoint::Update: break;
    }
    // The other points have returned above, so a routine that waits for another can go on in the
    // frame in which it began to wait.
    if (Time::FrameCount() == waitFrame) {
        return false;
    }
    if (std::holds_alternative<WaitSeconds>(wait)) {
        return Time::PreciseNow() >= wakeTime;
    }
    if (std::holds_alternative<WaitRealSeconds>(wait)) {
        return Time::PreciseUnscaledNow() >= wakeTime;
    }
    return std::holds_alternative<NextFrame>(wait) || ConditionHolds(wait);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    const std::size_t index = tasks.size();
    RoutineTask& task = *tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine))).task;
    // Listed before it begins, because it may end at once and `NoteEnded` then takes it off.
    owner.GetObject().routines.push_back(&task);
    task.Begin();
    tasks[index].outlook = task.Outlook(); // Beginning may have started others, which moves the list.
    return RoutineHandle(&task);
}

void RoutineScheduler::StopAll(SceneObject& object, const Component* only) {
    // Backwards, because ending a task takes it off the list.
    for (std::size_t i = object.routines.size(); i-- > 0;) {
        // Ending one task destroys its frames, which may end others too, so the index is checked
        // against the list's present size.
        if (i < object.routines.size() && (only == nullptr || &object.routines[i]->Owner() == only)) {
            object.routines[i]->End();
        }
    }
}

void RoutineScheduler::NoteEnded(RoutineTask& task) {
    std::erase(task.Owner().GetObject().routines, &task);
    anyEnded = true;
}

void RoutineScheduler::Resume(ResumePoint point) {
    PollAll(point);
    // A routine that waits for another goes on in the frame in which that one ends.
    while (std::exchange(anyEnded, false)) {
        // The flag was reset before this pass, so an end during the poll brings another. If A
        // waits for B and B for C, the end of C lets B finish and then A.
        std::erase_if(tasks, [](const Entry& entry) { return entry.task->HasEnded(); });
        PollAll(ResumePoint::RoutineEnded);
    }
}

// Each poll reads a task and then the frame of its innermost routine, which lie apart in memory, so only the tasks
// that may go on are polled, and they are asked for ahead.
void RoutineScheduler::PollAll(ResumePoint point) {
    const double now = Time::PreciseNow();
    const auto due = [&](std::size_t i) { return tasks[i].outlook.MayResume(point, now); };
    // The count is fixed first, so tasks started during the pass are not polled in it.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        // Fetched in two stages, because the address of the innermost frame has to be read from
        // the task itself.
        if (i + 2 * PrefetchDistance < count && due(i + 2 * PrefetchDistance)) {
            Prefetch(tasks[i + 2 * PrefetchDistance].task.get());
        }
        if (i + PrefetchDistance < count && due(i + PrefetchDistance)) {
            tasks[i + PrefetchDistance].task->PrefetchWait();
        }
        if (due(i)) {
            RoutineTask& task = *tasks[i].task;
            task.Poll(point);
            tasks[i].outlook = task.Outlook(); // The poll may have started others, which moves the list.
        }
    }
}

} // namespace engine
