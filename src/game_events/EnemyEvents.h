#pragma once

#include "engine/Engine.h"

namespace Gravelhorn::Scripts {

/// The static hub that wakes enemies and keeps the kill counter current. Each event is followed by its raiser.
class EnemyEvents final : public engine::Component {
public:
    /// Wakes the enemies of one id, for good: 1 is the ordinary zombies, 99 the boss.
    static inline engine::StaticEvent<int> OnAIActivation;
    static void ActivateAI(int eId) { OnAIActivation.Raise(eId); }
    static inline engine::StaticEvent<> OnUpdateKilledText;
    static void UpdateKilledText() { OnUpdateKilledText.Raise(); }
    static inline engine::StaticEvent<> OnResetKilledText;
    static void ResetKilledText() { OnResetKilledText.Raise(); }
    static inline engine::StaticEvent<> OnVictory;
    static void Victory() { OnVictory.Raise(); }
};

} // namespace Gravelhorn::Scripts
