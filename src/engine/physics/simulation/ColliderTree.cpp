#include "engine/physics/simulation/ColliderTree.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

/// A leaf that has moved gets this much room, so that most further moves leave the tree alone.
constexpr float Slack = 0.2f;
/// A tree of fewer leaves is quick to search whatever its shape.
constexpr int LeavesWorthRebuilding = 64;

/// The side of a cell, on x and z. A question seldom covers more than four.
constexpr float CellSize = 32.0f;
/// How far past the edges of its cell a collider may reach, on x and z. Wider ones roam.
constexpr float CellReach = 4.0f;

/// Adds what a search finds to the answer.
class Gatherer final : public btDbvt::ICollide {
public:
    explicit Gatherer(std::vector<ColliderProxy*>& found) : found(found) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<ColliderProxy*>(leaf->data)); }

private:
    std::vector<ColliderProxy*>& found;
};

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

bool operator==(const btDbvtVolume& a, const btDbvtVolume& b) {
    return a.Mins() == b.Mins() && a.Maxs() == b.Maxs();
}

/// A coordinate, brought near enough to keep cell numbers well inside an int; one that is not a number stands at 0.
float Kept(float coordinate) {
    constexpr float Farthest = 1e7f;
    return std::isnan(coordinate) ? 0.0f : std::clamp(coordinate, -Farthest, Farthest);
}

int CellAt(float coordinate) {
    return static_cast<int>(std::floor(Kept(coordinate) / CellSize));
}

std::uint64_t KeyOf(int x, int z) {
    return std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(z);
}

/// The first and last cell along an axis whose colliders may reach into [low, high].
std::pair<int, int> CellsMeeting(float low, float high) {
    const float first = std::ceil(Kept(low - CellReach) / CellSize) - 1.0f;
    return {static_cast<int>(first), CellAt(high + CellReach)};
}

/// Where a line from `from` along `direction` is after `t`, on one axis.
float At(float from, float direction, float t) {
    return direction == 0.0f ? from : from + direction * t;
}

/// Where, between `t0` and `t1`, a line from `from` along `direction` lies between `low` and `high` on one axis.
bool ClipToSlab(float from, float direction, float low, float high, float& t0, float& t1) {
    if (direction == 0.0f) {
        return from >= low && from <= high;
    }
    float enter = (low - from) / direction;
    float leave = (high - from) / direction;
    if (enter > leave) {
        std::swap(enter, leave);
    }
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
    return t0 <= t1;
}

} // namespace

ColliderTree::Branch& ColliderTree::HomeOf(LayerTrees& trees, const Bounds& bounds, bool roams) {
    const Vec3 extents = bounds.Extents();
    if (roams || extents.x > CellReach || extents.z > CellReach) {
        return trees.roaming;
    }
    const Vec3 centre = bounds.Center();
    const int x = CellAt(centre.x);
    const int z = CellAt(centre.z);
    CellRange& occupied = trees.occupied;
    occupied = occupied.IsEmpty() ? CellRange{x, x, z, z}
                                  : CellRange{std::min(occupied.x0, x), std::max(occupied.x1, x),
                                              std::min(occupied.z0, z), std::max(occupied.z1, z)};
    return trees.cells[KeyOf(x, z)];
}

void ColliderTree::Place(Leaf& leaf, ColliderProxy& collider, const Bounds& bounds, int layer) {
    layer &= Layers::Count - 1;
    btDbvtVolume volume = VolumeOf(bounds);
    if (leaf && leaf.layer == layer) {
        if (leaf.branch == &layers[layer].roaming) {
            leaf.branch->tree.update(leaf.node, volume, Slack);
            return;
        }
        if (leaf.node->volume == volume) {
            return;
        }
        leaf.roams = true; // It has moved, and may well move again.
    }
    Remove(leaf);
    Insert(leaf, collider, bounds, layer);
}

void ColliderTree::Insert(Leaf& leaf, ColliderProxy& collider, const Bounds& bounds, int layer) {
    LayerTrees& trees = layers[layer];
    Branch& branch = HomeOf(trees, bounds, leaf.roams);
    leaf.node = branch.tree.insert(VolumeOf(bounds), &collider);
    leaf.branch = &branch;
    leaf.layer = layer;
    ++trees.leaves;
    occupied = occupied.With(layer);
    Wait(branch);
}

void ColliderTree::Remove(Leaf& leaf) {
    if (!leaf) {
        return;
    }
    leaf.branch->tree.remove(std::exchange(leaf.node, nullptr));
    if (--layers[leaf.layer].leaves == 0) {
        occupied = occupied.Without(leaf.layer);
    }
}

void ColliderTree::Wait(Branch& branch) {
    if (!std::exchange(branch.waiting, true)) {
        untidy.push_back(&branch);
    }
}

template <class Visit>
void ColliderTree::ForEachLayer(LayerMask mask, Visit visit) {
    for (std::uint32_t bits = (mask & occupied).bits; bits != 0; bits &= bits - 1) {
        visit(layers[std::countr_zero(bits)]);
    }
}

template <class Visit>
void ColliderTree::ForEachCell(LayerTrees& trees, CellRange range, Visit visit) {
    const CellRange& occupied = trees.occupied;
    for (int x = std::max(range.x0, occupied.x0); x <= std::min(range.x1, occupied.x1); ++x) {
        for (int z = std::max(range.z0, occupied.z0); z <= std::min(range.z1, occupied.z1); ++z) {
            const auto cell = trees.cells.find(KeyOf(x, z));
            if (cell != trees.cells.end() && cell->second.tree.m_root != nullptr) {
                visit(cell->second.tree);
            }
        }
    }
}

// Colliders that arrive in rows grow long chains, which the small steps never undo. Only the roaming trees' leaves
// move, so only they, and cells that have gained leaves, are worth a step.
void ColliderTree::Tidy() {
    ForEachLayer(occupied, [&](LayerTrees& trees) { Wait(trees.roaming); });
    for (Branch* branch : untidy) {
        branch->waiting = false;
        btDbvt& tree = branch->tree;
        if (tree.m_leaves >= std::max(2 * branch->leavesAtRebuild, LeavesWorthRebuilding)) {
            constexpr int PairedBelow = 8; // Pairing leaves off takes cubic time.
            tree.optimizeTopDown(PairedBelow);
            branch->leavesAtRebuild = tree.m_leaves;
        }
        tree.optimizeIncremental(1);
    }
    untidy.clear();
}

std::span<ColliderProxy*> ColliderTree::Within(const Bounds& bounds, LayerMask mask) {
    found.clear();
    Gatherer gatherer(found);
    const btDbvtVolume volume = VolumeOf(bounds);
    const auto search = [&](btDbvt& tree) { tree.collideTVNoStackAlloc(tree.m_root, volume, stack, gatherer); };
    const auto [x0, x1] = CellsMeeting(bounds.min.x, bounds.max.x);
    const auto [z0, z1] = CellsMeeting(bounds.min.z, bounds.max.z);
    ForEachLayer(mask, [&](LayerTrees& trees) {
        search(trees.roaming.tree);
        ForEachCell(trees, {x0, x1, z0, z1}, search);
    });
    return found;
}

std::span<ColliderProxy*> ColliderTree::Along(const Sweep& sweep, LayerMask mask) {
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = sweep.direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / sweep.direction[i];
        signs[i] = inverse[i] < 0.0f;
    }
    const Bounds start = sweep.probe.GetBounds();
    const Vec3 centre = start.Center();
    const Vec3 extents = start.Extents() + 10.0f * Sweep::Tolerance;
    const btVector3 from = ToBullet(centre);
    const btVector3 reach = ToBullet(extents);
    found.clear();
    Gatherer gatherer(found);
    const auto search = [&](btDbvt& tree) {
        tree.rayTestInternal(tree.m_root, from, from, inverse, signs, sweep.range, -reach, reach, stack, gatherer);
    };
    ForEachLayer(mask, [&](LayerTrees& trees) {
        search(trees.roaming.tree);
        const CellRange& occupied = trees.occupied;
        if (occupied.IsEmpty()) {
            return;
        }
        // Only the stretch of the path over the occupied cells, then a column of cells at a time.
        const auto clip = [&](int axis, float low, float high, float& enter, float& leave) {
            return ClipToSlab(centre[axis], sweep.direction[axis], low - CellReach - extents[axis],
                              high + CellReach + extents[axis], enter, leave);
        };
        float t0 = 0.0f;
        float t1 = sweep.range;
        if (!clip(0, occupied.x0 * CellSize, (occupied.x1 + 1) * CellSize, t0, t1) ||
            !clip(2, occupied.z0 * CellSize, (occupied.z1 + 1) * CellSize, t0, t1)) {
            return;
        }
        const auto [xFrom, xTo] =
            std::minmax({At(centre.x, sweep.direction.x, t0), At(centre.x, sweep.direction.x, t1)});
        const auto [x0, x1] = CellsMeeting(xFrom - extents.x, xTo + extents.x);
        for (int x = std::max(x0, occupied.x0); x <= std::min(x1, occupied.x1); ++x) {
            float enter = t0;
            float leave = t1;
            if (clip(0, x * CellSize, (x + 1) * CellSize, enter, leave)) {
                const auto [zFrom, zTo] =
                    std::minmax({At(centre.z, sweep.direction.z, enter), At(centre.z, sweep.direction.z, leave)});
                const auto [z0, z1] = CellsMeeting(zFrom - extents.z, zTo + extents.z);
                ForEachCell(trees, {x, x, z0, z1}, search);
            }
        }
    });
    return found;
}

} // namespace engine
