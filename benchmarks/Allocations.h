#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

/// Counts calls of `operator new` on this thread from its construction on, and reports them as "allocations" for
/// each iteration when it goes. Make it just before the benchmark's loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

    /// How many allocations this thread has made since it began.
    static std::int64_t Total();

private:
    benchmark::State& state;
    std::int64_t before;
};
