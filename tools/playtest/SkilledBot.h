#pragma once

#include "playtest/IdleBot.h"

#include <map>

namespace playtest {

/// Steers at zombies and around obstacles, throws grenades at crowds, buys upgrades and watches advertisements.
class SkilledBot final : public IdleBot {
public:
    void Act(const Controls& controls) override;
    void OnLevelLoad() override { presses.clear(); }

private:
    engine::Ref<engine::Widget> Prefer(const Controls& controls) override;
    void LookAround(const Controls& controls);
    void Steer();

    Finger thumb{0};
    engine::Vec2 thumbRest;
    std::optional<float> wantedX;
    double nextLook = 0.0;
    std::map<std::string_view, int> presses; ///< In this level, by method.
};

} // namespace playtest
