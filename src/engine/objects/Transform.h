#pragma once

#include "engine/math/Rotation.h"
#include "engine/objects/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Which pose survives a change of parent.
enum class KeepPose { World, Local };

/// Hears that a transform's world pose has changed. It is told once, and again only after the pose has been read.
/// It should only take note: the hierarchy is in the middle of a change.
class TransformWatcher {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformWatcher() = default;
};

/// An object's pose and its place in the hierarchy. Every object has exactly one.
class Transform final : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales up the hierarchy; exact unless a rotated child is scaled unevenly.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    /// Moves by a world-space offset.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns by Euler angles about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Does nothing when it stands on the point.
    void LookAt(Vec3 point, Vec3 up = Axis::Up);

    const Mat4& LocalToWorld() const {
        if (stale) {
            Refresh();
        }
        return localToWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0f)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Directions ignore scale.
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

    Ref<Transform> Parent() const { return parent; }
    Transform& Root();
    /// Becomes the last child of `newParent`, or a root. Throws if that would make it its own ancestor.
    void SetParent(Ref<Transform> newParent, KeepPose keep = KeepPose::World);
    /// True for itself too.
    bool IsChildOf(const Transform& ancestor) const;
    int ChildCount() const;
    /// Throws `std::out_of_range` for a bad index.
    Transform& Child(int index) const;
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Transform>> Children() const;
    /// A descendant by its path of names, "Arm/Hand"; itself for an empty path.
    Ref<Transform> Find(std::string_view path) const;
    /// The first descendant of that name, depth first.
    Ref<Transform> FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);

    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

private:
    friend class Lifecycle;
    friend class SceneObject;

    void Invalidate();
    void Refresh() const;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1.0f};
    Transform* parent = nullptr;
    std::vector<TransformWatcher*> watchers;

    mutable bool stale = true; ///< If set, it is set on every descendant too.
    mutable Mat4 localToWorld;
    mutable Quat worldRotation;
    mutable Vec3 worldScale;
};

} // namespace engine
