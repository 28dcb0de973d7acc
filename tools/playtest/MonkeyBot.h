#pragma once

#include "playtest/Bot.h"
#include "playtest/Finger.h"

namespace playtest {

/// Taps, double-taps and drags at random with two fingers, and has advertisements fail or close early.
class MonkeyBot final : public Bot {
public:
    explicit MonkeyBot(std::uint32_t seed) : random(seed) {}

    void Act(const Controls& controls) override;

private:
    bool Chance(float probability) { return random.Value() < probability; }
    engine::Vec2 AnyPoint();
    void Tap(const Controls& controls);
    void ScriptAdvertisements();

    engine::RandomGenerator random; ///< Its own, so that its whims do not change the game's draws.
    Finger tapper{0};
    Finger dragger{1};
    std::optional<engine::Vec2> secondTap;
    double nextMove = 0.0;
};

} // namespace playtest
