#pragma once

#include "engine/physics/Contacts.h"

namespace engine {

class ColliderProxy;

/// Calls `tell` with each `ContactListener` of an object, for as long as the object stays active.
template <class Tell>
void TellListeners(SceneObject& object, Tell tell) {
    // By index, as a listener may add components.
    for (std::size_t i = 0; i < object.Components().size() && object.IsActiveInHierarchy(); ++i) {
        Component& component = *object.Components()[i];
        if (auto* listener = dynamic_cast<ContactListener*>(&component)) {
            Guarded(component, [&] { tell(*listener); });
        }
    }
}

/// Collects the touches of a step and tells listeners how they differ from those of the step before.
class ContactTracker {
public:
    struct Point {
        Vec3 onFirst;
        Vec3 onSecond;
        Vec3 normal;   ///< Out of the second collider.
        Vec3 velocity; ///< Of the second collider, as the first sees it.
        float gap = 0.0f;
    };

    void AddContact(ColliderProxy& first, ColliderProxy& second, const Point& point);
    void AddTriggerOverlap(ColliderProxy& first, ColliderProxy& second) { AddContact(first, second, {}); }
    /// Exits first, then enters and stays, each in the order in which the colliders were enabled.
    void Deliver();

private:
    enum class Change { Enter, Stay, Exit };

    struct Side {
        /// False once the collider has been switched off, even if it is on again.
        bool IsCurrent() const;

        Ref<Collider> collider;
        std::uint64_t serial = 0;
    };

    /// One point of a touch. The side with the lower serial comes first.
    struct Touch {
        std::pair<std::uint64_t, std::uint64_t> Pair() const { return {sides[0].serial, sides[1].serial}; }

        std::array<Side, 2> sides;
        bool isTrigger = false;
        Point point;
    };

    void Tell(Change change, std::span<const Touch> touch, int side);
    Collision Describe(Change change, std::span<const Touch> touch, int side);

    std::vector<Touch> current;
    std::vector<Touch> previous;
    std::vector<ContactPoint> points;
};

} // namespace engine
