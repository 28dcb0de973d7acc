#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::AIModules::Combat {

/// The rounds in a fighter's gun. It starts empty, and the supply for reloads is endless.
class Magazine {
public:
    int Rounds() const { return rounds; }
    void Fill(int capacity) { rounds = capacity; }
    void TakeRound() { --rounds; }

    /// Fills it after that many scaled seconds. A reload that is cut short adds nothing.
    engine::Routine Reload(int capacity, float seconds) {
        co_yield engine::WaitSeconds{seconds};
        Fill(capacity);
    }

private:
    int rounds = 0;
};

} // namespace TarnwickFPSRuntime::AIModules::Combat
