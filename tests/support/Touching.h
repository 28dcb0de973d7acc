#pragma once

#include "engine/Engine.h"

// Touches the interface through the door that the window uses. Like all input, a touch arrives with the next frame.

/// A screen point at which a finger reaches the object. Throws if it is hidden, off the screen or covered.
engine::Vec2 TouchPointOf(engine::Ref<engine::SceneObject> target);
/// Whether there is such a point.
bool CanTouch(engine::Ref<engine::SceneObject> target);

/// Puts a finger down and lifts it: `Tap(Find("Play")); Step();`
void Tap(engine::Ref<engine::SceneObject> target, int finger = 0);
void TapAt(engine::Vec2 point, int finger = 0);
/// Puts a finger on the object, moves it by `pixels` and leaves it down, for `InputFeed::TouchUp` to lift.
void HoldAndDrag(engine::Ref<engine::SceneObject> target, engine::Vec2 pixels, int finger = 0);
