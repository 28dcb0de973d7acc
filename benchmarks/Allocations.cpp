/*
 * Replaces the global operator new to count each thread's allocations; a counter object reads that
 * count when made and again when destroyed, and reports the difference per iteration.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

// The address sanitizer brings its own operators, and nobody measures under it.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

AllocationCounter::AllocationCounter(benchmark::State& state) : state(state) {
    // Making the map entry can allocate, so it comes before the first reading and stays out of the
    // result.
    state.counters["allocations"] = 0;
    before = Total();
}

AllocationCounter::~AllocationCounter() {
    const auto made = static_cast<double>(Total() - before);
    state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

std::int64_t AllocationCounter::Total() {
    return allocations;
}
