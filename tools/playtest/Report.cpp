/*
 * Gathers the figures of a run: frame lengths in a histogram, a hash for comparing the end states
 * of runs, and the memory use that the system reports. The report turns them into one JSON object,
 * working out the percentiles and reading the peak memory at that moment.
 */
#include "playtest/Report.h"

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace playtest {

using namespace engine;

void FrameTimes::Add(double milliseconds) {
    // A bin is 0.005 ms wide, so a frame of 16.668 ms goes to bin 3333, and frames from about
    // 99.995 ms on share the last.
    ++bins[std::min(static_cast<std::size_t>(milliseconds / BinWidth), bins.size() - 1)];
    ++count;
    longest = std::max(longest, milliseconds);
}

double FrameTimes::Percentile(double share) const {
    // The loop stops one past the bin that reaches the share, which gives that bin's upper edge.
    // With no frames it stops at once and the result is 0.
    std::size_t bin = 0;
    for (std::int64_t seen = 0; static_cast<double>(seen) < share * static_cast<double>(count); ++bin) {
        seen += bins[bin];
    }
    // The last bin also holds every longer frame, so the longest stands for them.
    return bin == bins.size() ? longest : static_cast<double>(bin) * BinWidth;
}

std::string Report::ToJson() const {
    return fmt::format(R"({{"levels_won": {}, "levels_lost": {}, "revives": {}, "game_seconds": {:.1f}, )"
                       R"("wall_seconds": {:.2f}, "errors_logged": {}, "stalls": {}, "state_hash": "{:016x}", )"
                       R"("live_objects": {}, "frame_ms_p50": {:.3f}, "frame_ms_p99": {:.3f}, )"
                       R"("play_frame_ms_max": {:.3f}, "play_frame_cpu_ms_max": {:.3f}, "peak_rss_mb": {:.1f}}})",
                       levelsWon, levelsLost, revives, gameSeconds, wallSeconds, errorsLogged, stalls, stateHash,
                       liveObjects, frames.Percentile(0.5), frames.Percentile(0.99), playFrames.Longest(),
                       longestPlayFrameRunning, PeakMemoryInMegabytes());
}

std::uint64_t HashState() {
    std::string state = Preferences::Dump();
    ForEachObject(Inactive::Include, [&](SceneObject& object) {
        const Mat4& pose = object.GetTransform().LocalToWorld();
        // The raw bytes go in, so the slightest difference in a pose, or another order of the
        // objects, alters what is hashed.
        state.append(reinterpret_cast<const char*>(&pose), sizeof(pose));
    });
    return std::hash<std::string>()(state);
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) / (1024.0 * 1024.0);
}

double PeakMemoryInMegabytes() {
    rusage usage{};
    // Linux gives this peak in kilobytes.
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace playtest
