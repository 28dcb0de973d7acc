#pragma once

#include "engine/ui/PointerListeners.h"
#include "engine/ui/UiTree.h"

#include <map>

namespace engine {

class Widget;
struct PointerInput;

/// Turns what fingers, the mouse and the keyboard do into calls of the interface's listeners.
class UiRouter final : public Object {
public:
    UiRouter();

    /// The object whose listeners would hear a press on `graphic`.
    static Ref<SceneObject> PressTarget(Ref<Graphic> graphic);

    Ref<Widget> Focused() const { return focused; }
    void SetFocused(Ref<Widget> widget);

    bool acceptsInput = true;

private:
    /// What one pointer is doing.
    struct Track {
        UiPointer pointer;
        bool down = false;
        Ref<Graphic> touched;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        std::vector<Ref<SceneObject>> hovered;
    };

    void Update();
    void Handle(const PointerInput& event);
    void Press(Track& track);
    void Drag(Track& track);
    void Lift(Track& track, bool mayClick);
    void Hover(Track& track, Ref<Graphic> graphic);
    void UpdateMouse(Track& mouse);

    UiTree& tree = Service<UiTree>();
    std::map<int, Track> tracks;
    Ref<Widget> focused;
};

} // namespace engine
