#pragma once

#include <algorithm>
#include <vector>

/// The fastest of a benchmark's repetitions, reported as "_min" beside the mean and median. Other work on the machine
/// only ever adds to a repetition's time, so the fastest one comes closest to what the code itself costs.
inline double Fastest(const std::vector<double>& times) {
    return times.empty() ? 0.0 : *std::ranges::min_element(times);
}
