#include "engine/base/Workers.h"

#include <algorithm>

namespace engine {

Workers::Workers(int lanes) {
    try {
        for (int lane = 1; lane < lanes; ++lane) {
            threads.emplace_back([this, lane] { Serve(lane); });
        }
    } catch (...) {
        Stop();
        throw;
    }
}

Workers::~Workers() {
    Stop();
}

void Workers::Stop() {
    stopping = true;
    ++generation;
    generation.notify_all();
    for (std::thread& thread : threads) {
        thread.join();
    }
    threads.clear();
}

int Workers::SpareLanes(int most) {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, std::max(most, 1));
}

void Workers::Run(const Loop& work) {
    if (threads.empty() || work.count <= work.grain) {
        if (work.count > 0) {
            work.body(work.context, 0, work.count, 0);
        }
        return;
    }
    {
        const std::scoped_lock lock(joining);
        loop = work;
        next = 0;
        open = true;
        ++generation;
    }
    generation.notify_all();
    Work(0);
    {
        // Once closed, no thread joins this loop; those that joined finish the runs that they took.
        const std::scoped_lock lock(joining);
        open = false;
    }
    for (int seen = busy.load(); seen != 0; seen = busy.load()) {
        busy.wait(seen);
    }
}

void Workers::Serve(int lane) {
    // From the generation before any loop: a thread that starts late still sees the loops and the stop that it missed.
    unsigned seen = 0;
    while (true) {
        generation.wait(seen);
        seen = generation.load();
        if (stopping) {
            return;
        }
        {
            const std::scoped_lock lock(joining);
            if (!open) {
                continue;
            }
            ++busy;
        }
        Work(lane);
        if (--busy == 0) {
            busy.notify_one();
        }
    }
}

void Workers::Work(int lane) {
    for (int begin = next.fetch_add(loop.grain); begin < loop.count; begin = next.fetch_add(loop.grain)) {
        loop.body(loop.context, begin, std::min(begin + loop.grain, loop.count), lane);
    }
}

} // namespace engine
