/*
 * Turns touches into input events, keeping down, move and up in a valid order.
 */
#include "playtest/Finger.h"

#include "engine/input/InputFeed.h"

namespace playtest {

using namespace engine;

void Finger::Touch(Vec2 point) {
    if (std::exchange(down, true)) {
        InputFeed::TouchMove(id, point);
    } else {
        InputFeed::TouchDown(id, point);
    }
}

void Finger::Lift() {
    framesLeft = 0;
    if (std::exchange(down, false)) {
        InputFeed::TouchUp(id);
    }
}

void Finger::Tap(Vec2 point, int frames) {
    // Lifting first makes this a new press, not a move; it also clears the countdown, so that is
    // set afterwards.
    Lift();
    Touch(point);
    framesLeft = frames;
}

void Finger::Update() {
    if (framesLeft > 0 && --framesLeft == 0) {
        Lift();
    }
}

} // namespace playtest
