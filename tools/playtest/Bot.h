#pragma once

#include "playtest/Controls.h"

namespace playtest {

/// Somebody who plays the game.
class Bot : public engine::Object {
public:
    /// Called before each frame.
    virtual void Act(const Controls& controls) = 0;
    virtual void OnLevelLoad() {}
};

} // namespace playtest
