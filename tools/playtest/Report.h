#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace playtest {

/// The lengths of frames, kept in a fixed space so that a long run's memory shows only the game's.
class FrameTimes {
public:
    void Add(double milliseconds);
    /// The length that this share of the frames did not exceed, in milliseconds.
    double Percentile(double share) const;
    double Longest() const { return longest; }

private:
    static constexpr double BinWidth = 0.005;

    std::vector<std::int64_t> bins = std::vector<std::int64_t>(20'000);
    std::int64_t count = 0;
    double longest = 0.0;
};

/// What a playthrough has measured.
struct Report {
    int levelsWon = 0;
    int levelsLost = 0; ///< Lethal blows, whether or not a revive followed.
    int revives = 0;
    int errorsLogged = 0;
    int stalls = 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    std::uint64_t stateHash = 0;
    std::size_t liveObjects = 0; ///< At the end of the last level load.
    FrameTimes frames;
    FrameTimes playFrames; ///< Those between the start of play and the level's result.
    /// The most time that the game's thread ran in one frame of play, in milliseconds.
    double longestPlayFrameRunning = 0.0;

    bool Passed() const { return errorsLogged == 0 && stalls == 0; }
    std::string ToJson() const;
};

/// A hash of the preference store and of every live object's pose.
std::uint64_t HashState();
double PeakMemoryInMegabytes();
/// What the process holds in memory now; 0 where that cannot be read.
double ResidentMegabytes();

} // namespace playtest
