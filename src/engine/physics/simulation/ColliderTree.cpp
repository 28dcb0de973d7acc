#include "engine/physics/simulation/ColliderTree.h"

#include <bit>

namespace engine {
namespace {

/// A leaf that has moved gets this much room, so that most further moves leave the tree alone.
constexpr float Slack = 0.2f;
/// A tree of fewer leaves is quick to search whatever its shape.
constexpr int LeavesWorthRebuilding = 64;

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

} // namespace

void ColliderTree::Place(Leaf& leaf, ColliderProxy& collider, const Bounds& bounds, int layer) {
    layer &= Layers::Count - 1;
    if (leaf && leaf.layer != layer) {
        Remove(leaf);
    }
    btDbvtVolume volume = VolumeOf(bounds);
    if (leaf) {
        trees[layer].tree.update(leaf.node, volume, Slack);
    } else {
        leaf = {trees[layer].tree.insert(volume, &collider), layer};
        occupied = occupied.With(layer);
    }
}

void ColliderTree::Remove(Leaf& leaf) {
    if (!leaf) {
        return;
    }
    btDbvt& tree = trees[leaf.layer].tree;
    tree.remove(std::exchange(leaf.node, nullptr));
    if (tree.empty()) {
        occupied = occupied.Without(leaf.layer);
    }
}

template <class Visit>
void ColliderTree::ForEachTree(LayerMask layers, Visit visit) {
    for (std::uint32_t bits = (layers & occupied).bits; bits != 0; bits &= bits - 1) {
        visit(trees[std::countr_zero(bits)]);
    }
}

// Colliders that arrive in rows grow long chains, which the small steps never undo.
void ColliderTree::Tidy() {
    ForEachTree(occupied, [](LayerTree& layer) {
        if (layer.tree.m_leaves >= std::max(2 * layer.leavesAtRebuild, LeavesWorthRebuilding)) {
            constexpr int PairedBelow = 8; // Pairing leaves off takes cubic time.
            layer.tree.optimizeTopDown(PairedBelow);
            layer.leavesAtRebuild = layer.tree.m_leaves;
        }
        layer.tree.optimizeIncremental(1);
    });
}

std::span<ColliderProxy*> ColliderTree::Within(const Bounds& bounds, LayerMask layers) {
    found.clear();
    Gatherer gatherer(found);
    const btDbvtVolume volume = VolumeOf(bounds);
    ForEachTree(layers, [&](LayerTree& layer) {
        layer.tree.collideTVNoStackAlloc(layer.tree.m_root, volume, stack, gatherer);
    });
    return found;
}

std::span<ColliderProxy*> ColliderTree::Along(const Sweep& sweep, LayerMask layers) {
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = sweep.direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / sweep.direction[i];
        signs[i] = inverse[i] < 0.0f;
    }
    const Bounds start = sweep.probe.GetBounds();
    const btVector3 from = ToBullet(start.Center());
    const btVector3 reach = ToBullet(start.Extents() + 10.0f * Sweep::Tolerance);
    found.clear();
    Gatherer gatherer(found);
    ForEachTree(layers, [&](LayerTree& layer) {
        layer.tree.rayTestInternal(layer.tree.m_root, from, from, inverse, signs, sweep.range, -reach, reach, stack,
                                   gatherer);
    });
    return found;
}

} // namespace engine
