#pragma once

#include "engine/physics/PhysicMaterial.h"

#include <memory>

namespace engine {

class ColliderProxy;
class Mesh;
class RigidBody;
struct Shape;

/// A shape that blocks, or as a trigger only notices. It follows its transform, scale included, and belongs to the
/// nearest rigid body on its object or above it. Contacts.h says how to hear of what it touches.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    /// None by default, which acts as a default `PhysicMaterial`. The collider does not own it.
    Ref<PhysicMaterial> GetMaterial() const { return material; }
    void SetMaterial(Ref<PhysicMaterial> value) { material = value; }

    /// The rigid body that it belongs to, if any.
    Ref<RigidBody> GetRigidBody() const;
    /// The transform of its rigid body, or else its own.
    Transform& BodyTransform() const;
    /// The box around it in the world.
    Bounds GetBounds() const;
    /// Its point nearest to `point`; `point` itself if that lies inside. A mesh has no inside: from within, this is
    /// the nearest point of its triangles.
    Vec3 ClosestPoint(Vec3 point) const;
    /// Adds three world-space corners for each triangle of its surface. Round shapes are given as eight-sided prisms.
    void AppendTriangles(std::vector<Vec3>& worldCorners) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

    /// Sets a field that `MakeShape` reads.
    template <class T>
    void Resize(T& field, const T& value) {
        if (field != value) {
            field = value;
            Reshape();
        }
    }
    /// Has `MakeShape` asked again.
    void Reshape();
    /// Up to date with the transform.
    ColliderProxy& Proxy() const;

private:
    friend class ColliderProxy;
    friend class ContactTracker;
    friend class Physics;
    friend class PhysicsWorld;

    /// Its shape in metres, along the object's axes, at the given world scale.
    virtual Shape MakeShape(Vec3 scale) const = 0;

    bool isTrigger = false;
    Ref<PhysicMaterial> material;
    mutable std::unique_ptr<ColliderProxy> proxy;
};

/// A collider of a simple shape, which may lie off its object's origin.
class PrimitiveCollider : public Collider {
public:
    static void Describe(TypeBuilder<PrimitiveCollider>& type);

    /// In the object's space; zero by default.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Resize(center, value); }

private:
    Vec3 center;
};

class BoxCollider final : public PrimitiveCollider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Resize(size, value); }

private:
    Shape MakeShape(Vec3 scale) const override;

    Vec3 size{1.0f};
};

class SphereCollider final : public PrimitiveCollider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }

private:
    Shape MakeShape(Vec3 scale) const override;

    float radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };
inline EnumNames NamesOf(CapsuleAxis) {
    return "X Y Z";
}

class CapsuleCollider : public PrimitiveCollider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }
    /// From tip to tip. Below twice the radius it is a sphere.
    float Height() const { return height; }
    void SetHeight(float value) { Resize(height, value); }

private:
    Shape MakeShape(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2.0f;
    CapsuleAxis axis = CapsuleAxis::Y;
};

/// The triangles of a mesh. As a trigger, and on a body that is simulated, it acts as their convex hull; queries
/// always meet the triangles themselves.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    void SetMesh(Ref<Mesh> value);

private:
    Shape MakeShape(Vec3 scale) const override;

    Ref<Mesh> mesh;
};

} // namespace engine
