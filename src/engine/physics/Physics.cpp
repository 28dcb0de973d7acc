/*
 * Answers spatial queries and passes settings on to the physics world. The single cast leaves its
 * search to the world; the other queries take candidates from the world's tree, drop unwanted
 * layers and triggers with `Filter`, and test the rest exactly against their proxies. The world is
 * synced just before each search, so moved transforms count; a cast that goes nowhere returns
 * before that.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/simulation/PhysicsWorld.h"

#include <algorithm>

namespace engine {
namespace {

/// Stands in for an endless range, in metres.
constexpr float LongestRange = 1e6f;

struct Filter {
    bool operator()(const ColliderProxy& collider) const {
        return mask.Has(collider.Layer()) && (triggers == Triggers::Include || !collider.IsTrigger());
    }

    LayerMask mask;
    Triggers triggers;
};

PhysicsWorld& SyncedWorld() {
    PhysicsWorld& world = Service<PhysicsWorld>();
    world.Sync();
    return world;
}

/// None for a cast that goes nowhere.
std::optional<Sweep> MakeSweep(const Ray& ray, float radius, float range) {
    // One sum tests both vectors, since a NaN or infinity in either carries over. `!(range >
    // 0.0f)` also refuses a NaN range, which `range <= 0.0f` would let through.
    if (!IsFinite(ray.origin + ray.direction) || IsZero(ray.direction) || !(range > 0.0f)) {
        return std::nullopt;
    }
    return Sweep{Probe::Sphere(ray.origin, std::max(radius, 0.0f)), Normalized(ray.direction),
                 std::min(range, LongestRange)};
}

template <class Visit>
void ForEachHit(const std::optional<Sweep>& sweep, Filter accepts, Visit visit) {
    if (!sweep) {
        return;
    }
    for (const ColliderProxy* collider : SyncedWorld().Tree().Along(*sweep, accepts.mask)) {
        // The filter is needed on top of the mask given to the tree, which knows nothing of the
        // trigger choice.
        if (const auto met = accepts(*collider) ? collider->Meet(*sweep) : std::nullopt) {
            visit(collider->MakeHit(*met));
        }
    }
}

/// Good until the next query.
std::span<ColliderProxy*> Overlapping(Vec3 center, float radius, Filter accepts) {
    const Probe sphere = Probe::Sphere(center, radius);
    const std::span<ColliderProxy*> near = SyncedWorld().Tree().Within(sphere.GetBounds(), accepts.mask);
    // Works in place in the span that the tree handed out: of 10 candidates with 4 rejected, the 6
    // to keep move to the front.
    const auto apart = std::ranges::remove_if(
        near, [&](const ColliderProxy* collider) { return !accepts(*collider) || !collider->GapTo(sphere); });
    const std::span<ColliderProxy*> touching = near.first(near.size() - apart.size());
    // Without this the order would be the tree's; with it, a short output of `OverlapSphereInto`
    // gets those enabled first.
    std::ranges::sort(touching, {}, &ColliderProxy::Serial);
    return touching;
}

} // namespace

Hit Physics::CastRay(const Ray& ray, float range, LayerMask mask, Triggers triggers) {
    return CastSphere(ray, 0.0f, range, mask, triggers);
}

Hit Physics::CastLine(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
    // Equal ends give a zero direction, which is a miss.
    return CastRay({from, to - from}, Distance(from, to), mask, triggers);
}

Hit Physics::CastSphere(const Ray& ray, float radius, float range, LayerMask mask, Triggers triggers) {
    const std::optional<Sweep> sweep = MakeSweep(ray, radius, range);
    const Encounter first = sweep ? SyncedWorld().FirstAlong(*sweep, mask, Filter{mask, triggers}) : Encounter();
    return first ? first.collider->MakeHit(first.place) : Hit();
}

std::vector<Hit> Physics::CastRayAll(const Ray& ray, float range, LayerMask mask, Triggers triggers) {
    std::vector<Hit> hits;
    ForEachHit(MakeSweep(ray, 0.0f, range), {mask, triggers}, [&](const Hit& hit) { hits.push_back(hit); });
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

int Physics::CastSphereInto(std::span<Hit> hits, const Ray& ray, float radius, float range, LayerMask mask,
                            Triggers triggers) {
    std::size_t count = 0;
    ForEachHit(MakeSweep(ray, radius, range), {mask, triggers}, [&](const Hit& hit) {
        // Keeps the first `count` hits sorted. With room for 3 and distances 2, 5, 9, a hit at 4
        // goes to index 1 and 9 falls out, leaving 2, 4, 5; one at 10 finds its place at the end
        // and is dropped. With an empty span, every hit is dropped.
        const auto place = std::ranges::upper_bound(hits.first(count), hit.distance, {}, &Hit::distance);
        if (place != hits.end()) {
            // Grows before the shift, so that while there is room the last hit has a slot to move
            // into.
            count = std::min(count + 1, hits.size());
            std::shift_right(place, hits.first(count).end(), 1);
            *place = hit;
        }
    });
    return static_cast<int>(count);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    for (const ColliderProxy* collider : Overlapping(center, radius, {mask, triggers})) {
        found.emplace_back(collider->Owner());
    }
    return found;
}

int Physics::OverlapSphereInto(std::span<Ref<Collider>> found, Vec3 center, float radius, LayerMask mask,
                               Triggers triggers) {
    const std::span<ColliderProxy*> touching = Overlapping(center, radius, {mask, triggers});
    const std::size_t count = std::min(found.size(), touching.size());
    for (std::size_t i = 0; i < count; ++i) {
        found[i] = touching[i]->Owner();
    }
    return static_cast<int>(count);
}

bool Physics::AnyInSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    return !Overlapping(center, radius, {mask, triggers}).empty();
}

Vec3 Physics::Gravity() {
    return Service<PhysicsWorld>().Gravity();
}

void Physics::SetGravity(Vec3 gravity) {
    Service<PhysicsWorld>().SetGravity(gravity);
}

LayerMask Physics::CollisionMask(int layer) {
    return Service<PhysicsWorld>().CollisionMask(layer);
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
    Service<PhysicsWorld>().SetLayersCollide(a, b, collide);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Both proxies are told, so the order of `a` and `b` does not matter. A collider that was
    // never enabled gets its proxy here.
    a.Proxy().Ignore(b, ignore);
    b.Proxy().Ignore(a, ignore);
}

} // namespace engine
