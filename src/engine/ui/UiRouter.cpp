/*
 * Turns pointer input into press, drag, hover, wheel and focus calls on the listeners of scene
 * objects. Update handles the events in order, and a track for each pointer id remembers between
 * them what is touched, pressed, dragged and hovered. A press goes to the nearest listener above
 * the graphic; moving far enough can pass the pointer to a drag listener, and lifting ends both.
 * Listeners may change the interface while they are being told, so the router clears its own state
 * before the calls that end something.
 */
#include "engine/ui/UiRouter.h"

#include "engine/frame/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/widgets/Widget.h"

#include <algorithm>

namespace engine {
namespace {

/// How far a pointer moves before it drags, as a share of the screen's shorter side.
constexpr float DragThreshold = 0.01f;

// Disabled components are passed over, so a press on a disabled listener's graphic rises to the
// next enabled one above.
template <class Listener>
Listener* AsListener(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Listener*>(&component) : nullptr;
}

/// The graphic's object or its nearest ancestor with an enabled `Listener`.
template <class Listener>
Ref<SceneObject> NearestWith(Ref<Graphic> graphic) {
    for (Ref<Transform> at = graphic ? &graphic->GetTransform() : nullptr; at; at = at->Parent()) {
        if (std::ranges::any_of(at->GetObject().Components(),
                                [](const auto& component) { return AsListener<Listener>(*component) != nullptr; })) {
            return at->GetObject();
        }
    }
    return nullptr;
}

template <class Listener, class Parameter, class Argument>
void Tell(Ref<SceneObject> object, void (Listener::*method)(Parameter), const Argument& argument) {
    // By index: a listener may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (Listener* listener = AsListener<Listener>(component)) {
            Guarded(component, [&] { (listener->*method)(argument); });
        }
    }
}

} // namespace

UiRouter::UiRouter() {
    World::On(Phase::Interface).Add(this, &UiRouter::Update);
}

Ref<SceneObject> UiRouter::PressTarget(Ref<Graphic> graphic) {
    return NearestWith<PressListener>(graphic);
}

void UiRouter::SetFocused(Ref<Widget> widget) {
    if (widget == focused) {
        return;
    }
    // The new focus is in place before the former widget hears of its loss, so that its handler
    // sees the current state.
    if (const Ref<Widget> former = std::exchange(focused, widget)) {
        Guarded(*former, [&] { former->OnFocusChanged(false); });
    }
    // The former widget's handler may have moved the focus again; this widget is then not told
    // that it has it.
    if (widget && widget == focused) {
        Guarded(*widget, [&] { widget->OnFocusChanged(true); });
    }
}

void UiRouter::Update() {
    // This repeats on each update while input is off, but the first pass empties the tracks'
    // presses and hovers, so listeners hear the end once.
    if (!acceptsInput) {
        for (auto& [id, track] : tracks) {
            Lift(track, false);
            Hover(track, nullptr);
        }
        SetFocused(nullptr);
        return;
    }
    for (const PointerInput& event : Input::Pointers()) {
        Handle(event);
    }
    // Done without waiting for an event, since the interface can move under a resting mouse. There
    // is no track until the mouse has sent its first event.
    if (const auto mouse = tracks.find(PointerInput::MouseId); mouse != tracks.end()) {
        UpdateMouse(mouse->second);
    }
    if (focused && focused->IsInteractable() && (Input::WentDown(Key::Enter) || Input::WentDown(Key::NumpadEnter))) {
        // The lambda holds its own reference, as submitting may change the focus during the call.
        Guarded(*focused, [widget = focused] { widget->OnSubmit(); });
    }
}

void UiRouter::Handle(const PointerInput& event) {
    Track& track = tracks[event.id];
    track.pointer.id = event.id;
    // A finger can land far from where it last lifted. Lifting at x = 100 and landing at 700 must
    // not count as a movement of 600.
    track.pointer.delta = event.kind == PointerInput::Kind::Down ? Vec2() : event.position - track.pointer.position;
    track.pointer.position = event.position;
    switch (event.kind) {
    case PointerInput::Kind::Down: Press(track); break;
    case PointerInput::Kind::Move: Drag(track); break;
    case PointerInput::Kind::Up: Lift(track, true); break;
    case PointerInput::Kind::Cancel: Lift(track, false); break;
    }
    // A touch hovers only while it is down, so lifting it leaves everything. Press handles the
    // hover of a landing itself, and UpdateMouse that of the mouse.
    if (event.id != PointerInput::MouseId && event.kind != PointerInput::Kind::Down) {
        Hover(track, track.down ? tree.GraphicAt(event.position) : nullptr);
    }
}

void UiRouter::Press(Track& track) {
    // Earlier events in the same update may have changed the interface, so it is laid out again
    // before the hit test.
    tree.LayOut();
    track.down = true;
    track.pointer.pressPosition = track.pointer.position;
    track.touched = tree.GraphicAt(track.pointer.position);
    track.pressed = PressTarget(track.touched);
    // Comes before the target is told, so a widget that takes the focus in OnPointerDown keeps it.
    if (focused && track.pressed != &focused->GetObject()) {
        SetFocused(nullptr);
    }
    Hover(track, track.touched);
    Tell(track.pressed, &PressListener::OnPointerDown, track.pointer);
}

void UiRouter::Drag(Track& track) {
    const UiPointer& pointer = track.pointer;
    // On a screen of 1920 by 1080 this is 10.8 pixels.
    const float threshold = DragThreshold * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    if (track.down && !track.dragged && Distance(pointer.position, pointer.pressPosition) >= threshold) {
        // A prompt that goes away when it is touched leaves the rest of the swipe to whatever lay under it.
        const bool stillThere = track.touched && track.touched->IsActiveAndEnabled();
        track.dragged = NearestWith<DragListener>(stillThere ? track.touched : tree.GraphicAt(pointer.pressPosition));
        // Another object taking the drag ends the press without a click. If the same object hears
        // both, or nothing takes the drag, the press goes on and can still click.
        if (track.dragged && track.dragged != track.pressed) {
            Tell(std::exchange(track.pressed, nullptr), &PressListener::OnPointerUp, pointer);
        }
        Tell(track.dragged, &DragListener::OnDragBegin, pointer);
    }
    Tell(track.dragged, &DragListener::OnDrag, pointer);
}

void UiRouter::Lift(Track& track, bool mayClick) {
    track.down = false;
    const Ref<SceneObject> pressed = std::exchange(track.pressed, nullptr);
    // Decided before OnPointerUp, whose listeners may hide or move the graphic. The release may be
    // over a different graphic, as long as it leads to the same press target.
    const bool clicked = mayClick && pressed && PressTarget(tree.GraphicAt(track.pointer.position)) == pressed;
    Tell(pressed, &PressListener::OnPointerUp, track.pointer);
    if (clicked) {
        Tell(pressed, &PressListener::OnPointerClick, track.pointer);
    }
    Tell(std::exchange(track.dragged, nullptr), &DragListener::OnDragEnd, track.pointer);
}

void UiRouter::Hover(Track& track, Ref<Graphic> graphic) {
    // Runs backwards so that erasing does not skip an entry. Objects that still contain the
    // graphic stay: moving from a button's label to its icon leaves the label but not the button.
    for (std::size_t i = track.hovered.size(); i-- > 0;) {
        const Ref<SceneObject> object = track.hovered[i];
        if (!object || !graphic || !graphic->GetTransform().IsChildOf(object->GetTransform())) {
            track.hovered.erase(track.hovered.begin() + static_cast<std::ptrdiff_t>(i));
            Tell(object, &HoverListener::OnPointerExit, track.pointer);
        }
    }
    // Every ancestor is recorded, with or without a hover listener, and those already present are
    // not told again.
    for (Ref<Transform> at = graphic ? &graphic->GetTransform() : nullptr; at; at = at->Parent()) {
        const Ref<SceneObject> object = at->GetObject();
        if (std::ranges::find(track.hovered, object) == track.hovered.end()) {
            track.hovered.push_back(object);
            Tell(object, &HoverListener::OnPointerEnter, track.pointer);
        }
    }
}

void UiRouter::UpdateMouse(Track& mouse) {
    // A locked cursor points at nothing, so all hovers end and the wheel reaches no listener.
    const Ref<Graphic> under = Cursor::Mode() == CursorMode::Locked ? nullptr : tree.GraphicAt(mouse.pointer.position);
    Hover(mouse, under);
    if (const float notches = Input::Value(Mouse::Scroll); notches != 0.0f) {
        Tell(NearestWith<WheelListener>(under), &WheelListener::OnWheel, notches);
    }
}

} // namespace engine
