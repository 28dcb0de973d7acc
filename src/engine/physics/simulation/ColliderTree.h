#pragma once

#include "engine/objects/Layers.h"
#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/geometry/Proximity.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <span>

namespace engine {

class ColliderProxy;

/// Finds the colliders near a place. An answer may hold a few too many, and is good until the next question.
///
/// Each layer has a tree of its own, so that a question about some layers never searches the others: a line of sight
/// that looks for walls passes by a thousand figures without a step through their branches. Within an answer, the
/// colliders come layer by layer, in the order of their trees.
class ColliderTree {
public:
    /// A collider's place: its leaf in the tree of its layer, or none.
    struct Leaf {
        explicit operator bool() const { return node != nullptr; }

        btDbvtNode* node = nullptr;
        int layer = 0;
    };

    /// Inserts the collider if `leaf` is empty, and moves it to the tree of `layer` if it is in another.
    void Place(Leaf& leaf, ColliderProxy& collider, const Bounds& bounds, int layer);
    void Remove(Leaf& leaf);
    /// Spends a moment on keeping searches short.
    void Tidy();

    std::span<ColliderProxy*> Within(const Bounds& bounds, LayerMask layers);
    std::span<ColliderProxy*> Along(const Sweep& sweep, LayerMask layers);

private:
    struct LayerTree {
        btDbvt tree;
        int leavesAtRebuild = 0;
    };

    /// Calls `visit` with each tree of `layers` that holds a leaf.
    template <class Visit>
    void ForEachTree(LayerMask layers, Visit visit);

    std::array<LayerTree, Layers::Count> trees;
    LayerMask occupied;
    btNodeStack stack;
    std::vector<ColliderProxy*> found;
};

} // namespace engine
