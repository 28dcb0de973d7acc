#pragma once

#include "engine/objects/Layers.h"
#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/geometry/Proximity.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class ColliderProxy;

/// Finds the colliders near a place. An answer may hold a few too many, and is good until the next question.
///
/// Each layer has trees of its own, so that a question about some layers never searches the others: a line of sight
/// that looks for walls passes by a thousand figures without a step through their branches.
///
/// Within a layer, a collider that has never moved and is small lives in the tree of the square cell of the ground
/// that holds its centre; the others share the layer's roaming tree. A question about a small place therefore searches
/// the roaming tree and a few small trees, however far the level reaches. A collider changes trees at its first move
/// only, not at each border that it crosses, since each change costs the trees an allocation. Within an answer, the
/// colliders come layer by layer, first from the roaming tree and then from the cells, each tree in its own order.
class ColliderTree {
    struct Branch;

public:
    /// A collider's place: its leaf in one of the trees of its layer, or none.
    struct Leaf {
        explicit operator bool() const { return node != nullptr; }

        btDbvtNode* node = nullptr;
        Branch* branch = nullptr;
        int layer = 0;
        /// Once a collider has moved, it goes to the roaming tree whenever it is placed.
        bool roams = false;
    };

    /// Inserts the collider if `leaf` is empty, and moves it to the tree of `layer` if it is in another.
    void Place(Leaf& leaf, ColliderProxy& collider, const Bounds& bounds, int layer);
    void Remove(Leaf& leaf);
    /// Spends a moment on keeping searches short.
    void Tidy();

    std::span<ColliderProxy*> Within(const Bounds& bounds, LayerMask mask);
    std::span<ColliderProxy*> Along(const Sweep& sweep, LayerMask mask);

private:
    struct Branch {
        btDbvt tree;
        int leavesAtRebuild = 0;
        /// Whether it waits in `untidy` for the next tidying.
        bool waiting = false;
    };

    /// A block of cells, by their numbers on x and z, ends included.
    struct CellRange {
        int x0 = 0, x1 = -1, z0 = 0, z1 = -1;

        bool IsEmpty() const { return x1 < x0 || z1 < z0; }
    };

    struct LayerTrees {
        Branch roaming;
        std::unordered_map<std::uint64_t, Branch> cells;
        /// Every cell that has ever held a collider lies within it.
        CellRange occupied;
        int leaves = 0;
    };

    Branch& HomeOf(LayerTrees& trees, const Bounds& bounds, bool roams);
    void Insert(Leaf& leaf, ColliderProxy& collider, const Bounds& bounds, int layer);
    void Wait(Branch& branch);

    /// Calls `visit` with the trees of each layer of `mask` that holds a leaf.
    template <class Visit>
    void ForEachLayer(LayerMask mask, Visit visit);
    /// Calls `visit` with the tree of each cell of `range` that holds a leaf.
    template <class Visit>
    static void ForEachCell(LayerTrees& trees, CellRange range, Visit visit);

    std::array<LayerTrees, Layers::Count> layers;
    LayerMask occupied;
    std::vector<Branch*> untidy;
    btNodeStack stack;
    std::vector<ColliderProxy*> found;
};

} // namespace engine
