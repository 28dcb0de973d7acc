#pragma once

#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/geometry/Proximity.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <span>

namespace engine {

class ColliderProxy;

/// Finds the colliders near a place. An answer may hold a few too many, and is good until the next question.
class ColliderTree {
public:
    using Leaf = btDbvtNode*;

    /// Inserts the collider if `leaf` is null.
    void Place(Leaf& leaf, ColliderProxy& collider, const Bounds& bounds);
    void Remove(Leaf& leaf);
    /// Spends a moment on keeping searches short.
    void Tidy();

    std::span<ColliderProxy*> Within(const Bounds& bounds);
    std::span<ColliderProxy*> Along(const Sweep& sweep);

private:
    btDbvt tree;
    int leavesAtRebuild = 0;
    btNodeStack stack;
    std::vector<ColliderProxy*> found;
};

} // namespace engine
