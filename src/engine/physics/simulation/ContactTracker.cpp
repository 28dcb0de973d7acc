/*
 * Collects touching points during a step and, on delivery, turns them into enter, stay and exit
 * calls. Points go into `current`, each pair stored with its lower serial first. Delivery sorts
 * them and compares their pairs with `previous`, the sorted list of the last delivery, then swaps
 * the two. Both lists are searched by halves, so neither may be searched before it is sorted.
 */
#include "engine/physics/simulation/ContactTracker.h"

#include "engine/physics/simulation/ColliderProxy.h"

#include <algorithm>

namespace engine {

void ContactTracker::AddContact(ColliderProxy& first, ColliderProxy& second, const Point& point) {
    // Swapping the colliders also swaps the two places and turns normal and velocity round, as
    // both are relative to the second collider. Serials 7 and 3 are thus stored as the pair (3,
    // 7), whichever came first.
    if (first.Serial() > second.Serial()) {
        AddContact(second, first, {point.onSecond, point.onFirst, -point.normal, -point.velocity, point.gap});
    } else if (first.IsListenedTo() || second.IsListenedTo()) {
        current.push_back({{Side{first.Owner(), first.Serial()}, Side{second.Owner(), second.Serial()}},
                           first.IsTrigger() || second.IsTrigger(),
                           point});
    }
}

void ContactTracker::Deliver() {
    // Makes each pair one unbroken run with its deepest point in front: a gap of -0.02 comes
    // before one of 0.01.
    std::ranges::sort(current, {}, [](const Touch& touch) { return std::pair(touch.Pair(), touch.point.gap); });
    const auto forEachPair = [](std::span<const Touch> rest, auto visit) {
        while (!rest.empty()) {
            const std::span<const Touch> touch = std::ranges::equal_range(rest, rest.front().Pair(), {}, &Touch::Pair);
            visit(touch);
            rest = rest.subspan(touch.size());
        }
    };
    const auto isIn = [](const std::vector<Touch>& list, const Touch& touch) {
        return std::ranges::binary_search(list, touch.Pair(), {}, &Touch::Pair);
    };

    forEachPair(previous, [&](std::span<const Touch> touch) {
        const Touch& first = touch.front();
        // A pair that ended because a side was switched off gets no exit from here.
        if (!isIn(current, first) && first.sides[0].IsCurrent() && first.sides[1].IsCurrent()) {
            Tell(Change::Exit, touch, 0);
            Tell(Change::Exit, touch, 1);
        }
    });
    forEachPair(current, [&](std::span<const Touch> touch) {
        const Touch& first = touch.front();
        // Asked once for both sides: a bullet that leaves at its first contact has that one, and its target hears of
        // it.
        if (first.sides[0].IsCurrent() && first.sides[1].IsCurrent()) {
            const Change change = isIn(previous, first) ? Change::Stay : Change::Enter;
            Tell(change, touch, 0);
            Tell(change, touch, 1);
        }
    });
    // The list is already sorted, as the next delivery's searches need it.
    previous.swap(current);
    current.clear();
}

bool ContactTracker::Side::IsCurrent() const {
    // `PhysicsWorld::Add` counts up for each collider added, so one that was added again no longer
    // matches the serial kept here.
    return collider && collider->proxy->Serial() == serial;
}

void ContactTracker::Tell(Change change, std::span<const Touch> touch, int side) {
    const Collider& own = *touch.front().sides[side].collider;
    Collider& other = *touch.front().sides[1 - side].collider;
    if (!own.proxy->IsListenedTo()) {
        return;
    }
    const bool isTrigger = touch.front().isTrigger;
    const Collision collision = isTrigger ? Collision() : Describe(change, touch, side);
    const auto tell = [&](ContactListener& listener) {
        switch (change) {
        case Change::Enter: return isTrigger ? listener.OnTriggerEnter(other) : listener.OnCollisionEnter(collision);
        case Change::Stay: return isTrigger ? listener.OnTriggerStay(other) : listener.OnCollisionStay(collision);
        case Change::Exit: return isTrigger ? listener.OnTriggerExit(other) : listener.OnCollisionExit(collision);
        }
    };
    SceneObject& bodyObject = own.BodyTransform().GetObject();
    TellListeners(own.GetObject(), tell);
    // A collider on the body's own object would otherwise have its listeners told twice.
    if (&bodyObject != &own.GetObject()) {
        TellListeners(bodyObject, tell);
    }
}

Collision ContactTracker::Describe(Change change, std::span<const Touch> touch, int side) {
    const Touch& deepest = touch.front();
    const Ref<Collider> other = deepest.sides[1 - side].collider;
    // Stored normals point out of the second collider, so (0, 1, 0) stays as it is for side 0 and
    // becomes (0, -1, 0) for side 1.
    const float sign = side == 0 ? 1.0f : -1.0f;
    points.clear();
    // At an exit the touch is from the step before, so its points no longer hold and the list
    // stays empty.
    if (change != Change::Exit) {
        for (const Touch& each : touch) {
            points.push_back({side == 0 ? each.point.onSecond : each.point.onFirst, each.point.normal * sign, other});
        }
    }
    return {deepest.sides[side].collider,  other, other->GetRigidBody(), other->BodyTransform(),
            deepest.point.velocity * sign, points};
}

} // namespace engine
