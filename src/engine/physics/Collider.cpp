/*
 * Links collider components to the proxies that stand for them in the physics world. A proxy is
 * made on first use, by enabling or by a query, and then kept; enabling and disabling only take it
 * in and out of the world. Queries go through `Proxy`, which brings it up to date first, and
 * changes of shape end in `Reshape`, which has the subclass's `MakeShape` asked again.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/simulation/PhysicsWorld.h"
#include "engine/rendering/Mesh.h"

#include <algorithm>

namespace engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger)
        .Field("material", &Collider::material)
        .Method("SetTrigger", &Collider::SetTrigger);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    // Leaving and entering is also what disabling and enabling do, so a switched collider starts
    // its touches afresh.
    if (std::exchange(isTrigger, value) != value && proxy && proxy->IsInWorld()) {
        proxy->Leave();
        proxy->Enter();
    }
}

Ref<RigidBody> Collider::GetRigidBody() const {
    return GetComponentInParent<RigidBody>();
}

Transform& Collider::BodyTransform() const {
    const Ref<RigidBody> body = GetRigidBody();
    return body ? body->GetTransform() : GetTransform();
}

Bounds Collider::GetBounds() const {
    return Proxy().GetBounds();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    // Comes first because it creates and refreshes `proxy`, which the next line uses directly.
    const Bounds bounds = GetBounds();
    // The reach covers the whole box: for a 2 m cube at the origin and a point 5 m out along x it
    // is 5 + 3.46 = 8.46 m, while the farthest corner is 6.16 m away.
    const auto gap = proxy->GapTo(Probe::Sphere(point, 0.0f), Distance(point, bounds.Center()) + Length(bounds.Size()));
    return gap && gap->distance > 0.0f ? gap->point : point;
}

void Collider::AppendTriangles(std::vector<Vec3>& worldCorners) const {
    const ColliderProxy& fresh = Proxy();
    fresh.GetSolid()->GetShape().AppendTriangles(fresh.Pose(), worldCorners);
}

void Collider::OnEnable() {
    if (!proxy) {
        proxy = std::make_unique<ColliderProxy>(*this);
    }
    proxy->Enter();
}

void Collider::OnDisable() {
    proxy->Leave();
}

void Collider::OnLayerChanged() {
    proxy->Invalidate();
}

void Collider::Reshape() {
    if (proxy) {
        proxy->InvalidateShape();
    }
}

ColliderProxy& Collider::Proxy() const {
    if (!proxy) {
        proxy = std::make_unique<ColliderProxy>(const_cast<Collider&>(*this));
    }
    // The sync serves colliders in the world; one outside it, such as a disabled one, is refreshed
    // alone.
    if (proxy->IsInWorld()) {
        Service<PhysicsWorld>().Sync();
    } else {
        proxy->Refresh();
    }
    return *proxy;
}

void PrimitiveCollider::Describe(TypeBuilder<PrimitiveCollider>& type) {
    type.Base<Collider>().Field("center", &PrimitiveCollider::center);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<PrimitiveCollider>().Field("size", &BoxCollider::size);
}

Shape BoxCollider::MakeShape(Vec3 scale) const {
    return Shape::Box(Center() * scale, size * scale);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<PrimitiveCollider>().Field("radius", &SphereCollider::radius);
}

Shape SphereCollider::MakeShape(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    // The greatest stretch keeps it round: radius 0.5 at scale (1, -3, 2) becomes 1.5. The center
    // keeps the sign, so it is mirrored with the object.
    return Shape::Capsule(Center() * scale, radius * std::max({stretch.x, stretch.y, stretch.z}), 0.0f, 1);
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<PrimitiveCollider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("axis", &CapsuleCollider::axis);
}

Shape CapsuleCollider::MakeShape(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    const int along = static_cast<int>(axis);
    // For Y the other two axes are 2 and 0: scale (2, 3, 1) turns radius 0.5 and height 2 into 1
    // and 6.
    const float across = std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
    return Shape::Capsule(Center() * scale, radius * across, height * stretch[along], along);
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>().Field("mesh", &MeshCollider::mesh);
}

void MeshCollider::SetMesh(Ref<Mesh> value) {
    // Unlike `Resize`, this reshapes even when given the same mesh.
    mesh = value;
    Reshape();
}

Shape MeshCollider::MakeShape(Vec3 scale) const {
    if (!mesh) {
        return Shape::Triangles({}, {}, scale);
    }
    std::vector<Vec3> vertices(mesh->Vertices().size());
    std::ranges::transform(mesh->Vertices(), vertices.begin(), &MeshVertex::position);
    return Shape::Triangles(std::move(vertices), {mesh->Indices().begin(), mesh->Indices().end()}, scale);
}

} // namespace engine
