#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

/// Threads that share out the items of a loop with the thread that runs it. An item may change only its own data and
/// read only data that no item changes, so that what a loop does never depends on which thread ran which item. The
/// threads sleep between loops, and take tens of microseconds to wake, so a loop is worth sharing only when its items
/// take much longer than that together.
class Workers {
public:
    /// With `lanes` threads in all, the calling one included; 1 runs every loop on the calling thread.
    explicit Workers(int lanes);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// As many as the processor has cores to spare, and no more than `most`.
    static int SpareLanes(int most);

    int Lanes() const { return static_cast<int>(threads.size()) + 1; }

    /// Calls `body(begin, end, lane)` for runs of at most `grain` items that together make [0, `count`), and returns
    /// when all have returned. `lane` is below `Lanes()`, and no two calls at a time have the same. `body` must not
    /// throw.
    template <class Body>
    void ForEach(int count, int grain, Body&& body) {
        using Function = std::remove_reference_t<Body>;
        Run({.count = count,
             .grain = grain,
             .body = [](void* context, int begin, int end,
                        int lane) { (*static_cast<Function*>(context))(begin, end, lane); },
             .context = const_cast<std::remove_const_t<Function>*>(&body)});
    }

private:
    struct Loop {
        int count = 0;
        int grain = 1;
        void (*body)(void* context, int begin, int end, int lane) = nullptr;
        void* context = nullptr;
    };

    void Run(const Loop& loop);
    /// Wakes the threads to end them, and joins them.
    void Stop();
    void Serve(int lane);
    /// Takes runs of items until none is left.
    void Work(int lane);

    std::vector<std::thread> threads;
    std::mutex joining; ///< Guards `loop`, `open` and the rise of `busy`.
    Loop loop;
    bool open = false;
    std::atomic<unsigned> generation{0}; ///< Rises with each loop, and once more to stop.
    std::atomic<int> next{0};            ///< The first item that no thread has taken.
    std::atomic<int> busy{0};            ///< Threads other than the caller that still work on the loop.
    std::atomic<bool> stopping{false};
};

} // namespace engine
