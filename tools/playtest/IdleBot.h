#pragma once

#include "playtest/Bot.h"
#include "playtest/Finger.h"

namespace playtest {

/// Presses what it must to get on, and nothing else: it gives a level up once, and takes the revive from then on. It
/// never steers.
class IdleBot : public Bot {
public:
    void Act(const Controls& controls) override;

protected:
    /// A button to press before the ones that lead on.
    virtual engine::Ref<engine::Widget> Prefer(const Controls&) { return nullptr; }
    void Press(engine::Ref<engine::Widget> widget);

private:
    engine::Ref<engine::Widget> Choose(const Controls& controls);

    Finger finger{1};
    double nextPress = 0.0;
    int givenUp = 0; ///< The number of the level that it gave up last.
};

} // namespace playtest
