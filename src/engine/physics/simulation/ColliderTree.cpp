#include "engine/physics/simulation/ColliderTree.h"

namespace engine {
namespace {

/// A leaf that has moved gets this much room, so that most further moves leave the tree alone.
constexpr float Slack = 0.2f;
/// A tree of fewer leaves is quick to search whatever its shape.
constexpr int LeavesWorthRebuilding = 64;

class Gatherer final : public btDbvt::ICollide {
public:
    explicit Gatherer(std::vector<ColliderProxy*>& found) : found(found) { found.clear(); }

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<ColliderProxy*>(leaf->data)); }

private:
    std::vector<ColliderProxy*>& found;
};

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

} // namespace

void ColliderTree::Place(Leaf& leaf, ColliderProxy& collider, const Bounds& bounds) {
    btDbvtVolume volume = VolumeOf(bounds);
    if (leaf == nullptr) {
        leaf = tree.insert(volume, &collider);
    } else {
        tree.update(leaf, volume, Slack);
    }
}

void ColliderTree::Remove(Leaf& leaf) {
    if (leaf != nullptr) {
        tree.remove(std::exchange(leaf, nullptr));
    }
}

// Colliders that arrive in rows grow long chains, which the small steps never undo.
void ColliderTree::Tidy() {
    if (tree.m_leaves >= std::max(2 * leavesAtRebuild, LeavesWorthRebuilding)) {
        constexpr int PairedBelow = 8; // Pairing leaves off takes cubic time.
        tree.optimizeTopDown(PairedBelow);
        leavesAtRebuild = tree.m_leaves;
    }
    tree.optimizeIncremental(1);
}

std::span<ColliderProxy*> ColliderTree::Within(const Bounds& bounds) {
    Gatherer gatherer(found);
    tree.collideTVNoStackAlloc(tree.m_root, VolumeOf(bounds), stack, gatherer);
    return found;
}

std::span<ColliderProxy*> ColliderTree::Along(const Sweep& sweep) {
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = sweep.direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / sweep.direction[i];
        signs[i] = inverse[i] < 0.0f;
    }
    const Bounds start = sweep.probe.GetBounds();
    const btVector3 from = ToBullet(start.Center());
    const btVector3 reach = ToBullet(start.Extents() + 10.0f * Sweep::Tolerance);
    Gatherer gatherer(found);
    tree.rayTestInternal(tree.m_root, from, from, inverse, signs, sweep.range, -reach, reach, stack, gatherer);
    return found;
}

} // namespace engine
