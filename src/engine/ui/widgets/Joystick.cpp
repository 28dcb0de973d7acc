/*
 * Turns one pointer's drag, or held keys, into a tilt no longer than 1, and moves the handle to
 * match. `holder` names the pointer in charge; while it is set, other pointers and the keys have
 * no effect. Every path ends in `Tilt`.
 */
#include "engine/ui/widgets/Joystick.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

Vec2 HeldArrows() {
    if (!Ui::AcceptsInput() || Input::IsTextEntryRequested()) {
        return {};
    }
    // Each key counts as 1 or 0, so opposite keys cancel out.
    const Vec2 positive(Input::IsDown(Key::RightArrow) || Input::IsDown(Key::D), Input::IsDown(Key::UpArrow));
    const Vec2 negative(Input::IsDown(Key::LeftArrow) || Input::IsDown(Key::A), Input::IsDown(Key::DownArrow));
    return positive - negative;
}

} // namespace

void Joystick::Describe(TypeBuilder<Joystick>& type) {
    type.Base<UiElement>()
        .Field("base", &Joystick::base)
        .Field("handle", &Joystick::handle)
        .Field("floating", &Joystick::floating)
        .Field("horizontalOnly", &Joystick::horizontalOnly)
        .Field("deadZone", &Joystick::deadZone)
        .Field("keySpeed", &Joystick::keySpeed);
}

float Joystick::ReachInPixels() const {
    return Base().ScreenRect().width * 0.5f;
}

void Joystick::OnPointerDown(const UiPointer& pointer) {
    OnDrag(pointer);
}

void Joystick::OnPointerUp(const UiPointer& pointer) {
    if (holder == pointer.id) {
        Release();
    }
}

void Joystick::OnDrag(const UiPointer& pointer) {
    if (!holder) {
        // A drag can also take hold, once another finger has let go. The ring goes to where the
        // finger landed, not to where it is now.
        Grab(pointer.id, pointer.pressPosition);
    }
    if (holder == pointer.id) {
        // On a ring 200 pixels wide, a finger 50 to the right of the centre tilts by 0.5. The
        // minimum avoids dividing by zero.
        Tilt((pointer.position - Base().ScreenRect().Center()) / std::max(ReachInPixels(), 1.0f));
    }
}

void Joystick::OnUpdate() {
    if (!holder) {
        keyTilt = MoveTowards(keyTilt, HeldArrows(), keySpeed * Time::UnscaledDelta());
        Tilt(keyTilt);
    }
}

void Joystick::OnDisable() {
    Release();
}

void Joystick::Grab(int pointer, Vec2 at) {
    holder = pointer;
    if (floating && base) {
        restingPlace = base->AnchoredPosition();
        const Vec2 offset = base->ScreenToLocal(at) - base->LocalRect().Center();
        base->GetTransform().SetPosition(base->GetTransform().TransformPoint({offset, 0.0f}));
    }
}

void Joystick::Release() {
    // Only a grab saves `restingPlace`, so a stick that was not held must not be moved there.
    if (std::exchange(holder, std::nullopt) && floating && base) {
        base->SetAnchoredPosition(restingPlace);
    }
    keyTilt = {};
    Tilt({});
}

void Joystick::Tilt(Vec2 tilt) {
    tilt = ClampLength(Vec2(tilt.x, horizontalOnly ? 0.0f : tilt.y), 1.0f);
    // The dead zone affects the value only; the handle still shows the small tilt.
    value = Length(tilt) > deadZone ? tilt : Vec2();
    if (const Vec2 place = tilt * Base().Size().x * 0.5f; handle && handle->AnchoredPosition() != place) {
        handle->SetAnchoredPosition(place);
    }
}

const UiRect& Joystick::Base() const {
    return base ? *base : GetRect();
}

} // namespace engine
