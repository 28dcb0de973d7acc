#pragma once

// Queries and settings. This header also brings in colliders, rigid bodies and contacts.

#include "engine/physics/Contacts.h"

#include <span>
#include <vector>

namespace engine {

/// Whether a query finds trigger colliders.
enum class Triggers { Include, Ignore };
inline EnumNames NamesOf(Triggers) {
    return "Include Ignore";
}

/// Asks what is where, and sets what collides with what.
///
/// Queries see every transform as it stands at the call. A direction need not be of unit length, a range may be
/// `Infinity`, and a cast passes over any collider that it starts in. Only the forms that return a vector allocate.
class Physics {
public:
    static constexpr LayerMask DefaultMask = LayerMask::DefaultRaycast();

    /// The nearest hit: `if (const Hit hit = Physics::CastRay({eye, forward}, range, mask)) ...`
    static Hit CastRay(const Ray& ray, float range = Infinity, LayerMask mask = DefaultMask,
                       Triggers triggers = Triggers::Include);
    static Hit CastLine(Vec3 from, Vec3 to, LayerMask mask = DefaultMask, Triggers triggers = Triggers::Include);
    static Hit CastSphere(const Ray& ray, float radius, float range = Infinity, LayerMask mask = DefaultMask,
                          Triggers triggers = Triggers::Include);

    /// One hit for each collider on the way, nearest first.
    static std::vector<Hit> CastRayAll(const Ray& ray, float range = Infinity, LayerMask mask = DefaultMask,
                                       Triggers triggers = Triggers::Include);
    /// Fills `hits` with the nearest ones and says how many it wrote. A radius of 0 casts a ray.
    static int CastSphereInto(std::span<Hit> hits, const Ray& ray, float radius, float range = Infinity,
                              LayerMask mask = DefaultMask, Triggers triggers = Triggers::Include);

    /// The colliders that touch a sphere, in the order in which they were enabled.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::Everything(),
                                                    Triggers triggers = Triggers::Include);
    /// Fills `found` with the first of them and says how many it wrote.
    static int OverlapSphereInto(std::span<Ref<Collider>> found, Vec3 center, float radius,
                                 LayerMask mask = LayerMask::Everything(), Triggers triggers = Triggers::Include);
    static bool AnyInSphere(Vec3 center, float radius, LayerMask mask = DefaultMask,
                            Triggers triggers = Triggers::Include);

    /// (0, -9.81, 0) unless the asset "Project/Physics" says otherwise.
    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    /// The layers that `layer` collides with and fires triggers with: all, but for those that "Project/Physics" lists.
    static LayerMask CollisionMask(int layer);
    static bool LayersCollide(int a, int b) { return CollisionMask(a).Has(b); }
    static void SetLayersCollide(int a, int b, bool collide);
    /// Lets two colliders pass through each other unnoticed, until it is undone.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
};

} // namespace engine
