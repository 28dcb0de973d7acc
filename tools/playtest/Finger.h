#pragma once

#include "engine/Engine.h"

namespace playtest {

/// One finger on the screen. Injected touches are the only way in which a bot acts.
class Finger {
public:
    explicit Finger(int id) : id(id) {}

    bool IsDown() const { return down; }
    /// Puts it down at `point`, or moves it there.
    void Touch(engine::Vec2 point);
    void Lift();
    /// A fresh touch that lifts by itself after so many frames.
    void Tap(engine::Vec2 point, int frames = 3);
    /// Call once a frame.
    void Update();

private:
    int id;
    int framesLeft = 0;
    bool down = false;
};

} // namespace playtest
