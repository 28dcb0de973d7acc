#pragma once

#include "engine/ui/widgets/Widget.h"

namespace playtest {

/// The widgets that a finger can reach, looked at a few times a second as a person would.
class Controls {
public:
    /// Call once a frame.
    void Update();

    const std::vector<engine::Ref<engine::Widget>>& Reachable() const { return reachable; }
    /// Nothing has come or gone for long enough that a panel has finished appearing.
    bool AreSettled() const;
    /// The topmost button that calls `method`, given as "Class.Method".
    engine::Ref<engine::Widget> Calling(std::string_view method) const;
    /// The topmost button that does nothing but show or hide objects, such as a dialog's "later".
    engine::Ref<engine::Widget> Dismissing() const;

    /// Where to touch it, if it can still be reached.
    static std::optional<engine::Vec2> PointOn(engine::Ref<engine::Component> control);

private:
    std::vector<engine::Ref<engine::Widget>> reachable;
    double nextLook = 0.0;
    double lastChange = 0.0;
};

} // namespace playtest
