/*
 * Turns scene objects into screen points and feeds made-up touches there into InputFeed. Tap and
 * HoldAndDrag get their point from TouchPointOf before they feed anything, so a target that no
 * finger can reach throws and leaves no half-finished touch behind.
 */
#include "support/Touching.h"

#include "engine/input/InputFeed.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

using namespace engine;

Vec2 TouchPointOf(Ref<SceneObject> target) {
    const std::optional<Vec2> point = Ui::TouchPoint(*target->GetComponent<UiRect>());
    if (!point) {
        throw std::runtime_error("No touch can reach " + target->Path());
    }
    return *point;
}

bool CanTouch(Ref<SceneObject> target) {
    return Ui::TouchPoint(*target->GetComponent<UiRect>()).has_value();
}

void Tap(Ref<SceneObject> target, int finger) {
    TapAt(TouchPointOf(target), finger);
}

void TapAt(Vec2 point, int finger) {
    InputFeed::TouchDown(finger, point);
    InputFeed::TouchUp(finger);
}

void HoldAndDrag(Ref<SceneObject> target, Vec2 pixels, int finger) {
    const Vec2 start = TouchPointOf(target);
    InputFeed::TouchDown(finger, start);
    InputFeed::TouchMove(finger, start + pixels);
}
