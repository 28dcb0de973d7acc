/*
 * Stores local poses, derives world poses on demand and edits the hierarchy. Setters change local
 * values and mark the transform and its descendants stale; the next read of a world value
 * recomputes the caches, climbing through stale parents first. World-space setters convert into
 * the parent's space and end in the local setters, which refuse values that are not finite. A
 * change of parent moves ownership through `Detach` and `Adopt`, then restores the pose and
 * refreshes the lifecycle.
 */
#include "engine/objects/Transform.h"

#include "engine/Engine.h"
#include "engine/objects/Lifecycle.h"

#include <algorithm>

namespace engine {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int i = 0; i < 3; ++i) {
        // A zero divisor gives 0 instead of an infinity, which the setters would refuse: (6, 5, 8)
        // by (2, 0, 4) is (3, 0, 2).
        value[i] = divisor[i] != 0.0f ? value[i] / divisor[i] : 0.0f;
    }
    return value;
}

} // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Method("SetLocalPosition", &Transform::SetLocalPosition)
        .Method("SetLocalEulerAngles", &Transform::SetLocalEulerAngles)
        .Method("SetLocalScale", &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vec3 value) {
    // A NaN would spread into the world matrix of every descendant, so the old value is kept
    // instead.
    if (!IsFinite(value)) {
        Log::Error("{}: refused a position that is not finite", GetObject().Path());
    } else if (std::exchange(localPosition, value) != value) {
        Invalidate();
    }
}

void Transform::SetLocalRotation(Quat value) {
    // Nearly unit rotations are kept bit for bit, so that writing back what was read changes nothing.
    const float squaredLength = glm::dot(value, value);
    // A squared length of 1.0000005 passes untouched, while one of 4 is normalized.
    value = std::abs(squaredLength - 1.0f) < 1e-6f ? value : Normalized(value);
    // The test uses the length from before normalizing, so it also catches components so large
    // that their squares overflow.
    if (!std::isfinite(squaredLength)) {
        Log::Error("{}: refused a rotation that is not finite", GetObject().Path());
    } else if (std::exchange(localRotation, value) != value) {
        Invalidate();
    }
}

void Transform::SetLocalScale(Vec3 value) {
    if (!IsFinite(value)) {
        Log::Error("{}: refused a scale that is not finite", GetObject().Path());
    } else if (std::exchange(localScale, value) != value) {
        Invalidate();
    }
}

Quat Transform::Rotation() const {
    // Called for its side effect: it brings `worldRotation` and `worldScale` up to date along with
    // the matrix.
    LocalToWorld();
    return worldRotation;
}

Vec3 Transform::WorldScale() const {
    LocalToWorld();
    return worldScale;
}

void Transform::SetPosition(Vec3 value) {
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quat value) {
    // World rotation is the parent's times the local one, so the parent's is taken off from the
    // left. Under a parent turned by 90 degrees, a wanted 120 about the same axis is stored as 30.
    SetLocalRotation(parent != nullptr ? Inverse(parent->Rotation()) * value : value);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Both arguments are worked out from the old pose before either is set. Half a turn about (0,
    // 1, 0) around the origin takes (1, 0, 0) to (-1, 0, 0) and turns the object with it.
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    if (!Approximately(point, Position())) {
        SetRotation(LookRotation(point - Position(), up));
    }
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in the reverse order of `Refresh`, one level at a time
    // from the root down. Inverting the matrix instead would break down on a zero scale. At
    // position (10, 0, 0) with scale 2 and no rotation, world x = 14 becomes 2.
    return DivideOrZero(Inverse(localRotation) * (inParent - localPosition), localScale);
}

void Transform::Invalidate() {
    // A stale transform has only stale descendants, so there is nothing left to mark. Ten moves
    // between two reads thus walk the subtree once.
    if (std::exchange(stale, true)) {
        return;
    }
    // A watcher must not add or remove watchers from its callback, since this loop is walking that
    // very list.
    for (TransformWatcher* watcher : watchers) {
        watcher->OnTransformChanged();
    }
    for (const auto& child : GetObject().children) {
        child->transform->Invalidate();
    }
}

void Transform::Refresh() const {
    localToWorld = ComposeMatrix(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    worldScale = localScale;
    if (parent != nullptr) {
        // This call must come first: it refreshes the parent, after which the parent's cached
        // rotation and scale can be read directly below. It also means that a fresh transform
        // never has a stale ancestor, as `Invalidate` requires.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * worldRotation;
        worldScale *= parent->worldScale;
    }
    stale = false;
}

Transform& Transform::Root() {
    return parent != nullptr ? parent->Root() : *this;
}

void Transform::SetParent(Ref<Transform> newParent, KeepPose keep) {
    if (newParent.Get() == parent) {
        return;
    }
    SceneObject& self = GetObject();
    // `IsChildOf` is true for the transform itself, so this also stops an object from becoming its
    // own parent.
    if (newParent && newParent->IsChildOf(*this)) {
        throw std::invalid_argument(fmt::format("'{}' cannot become its own descendant", self.Path()));
    }
    if (self.IsTemplate() || (newParent && newParent->GetObject().IsTemplate())) {
        throw std::invalid_argument(fmt::format("'{}': a template's hierarchy cannot be changed", self.Path()));
    }

    // The world pose has to be read before `Detach` cuts the link to the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Taken before detaching too, since a root loses its scene there and a child its way up to
    // one. It is not null, because templates were turned away above.
    Scene& home = *Root().GetObject().scene;
    if (newParent) {
        newParent->GetObject().Adopt(self.Detach());
    } else {
        Service<Lifecycle>().AddRoot(self.Detach(), home);
    }
    if (keep == KeepPose::World) {
        SetPose(position, rotation);
        // With a world scale of 6 under a parent of scale 2, the local scale becomes 3.
        SetLocalScale(newParent ? DivideOrZero(scale, newParent->WorldScale()) : scale);
    }
    // Comes last, so that hooks set off by the new ancestors' activity see the final pose.
    Service<Lifecycle>().Refresh(self);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsChildOf(ancestor));
}

int Transform::ChildCount() const {
    return static_cast<int>(GetObject().children.size());
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("'{}' has no child {}", GetObject().Path(), index));
    }
    return GetObject().children[index]->GetTransform();
}

std::vector<Ref<Transform>> Transform::Children() const {
    std::vector<Ref<Transform>> children;
    for (const auto& child : GetObject().children) {
        children.emplace_back(child->transform);
    }
    return children;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    if (path.empty()) {
        return GetObject().transform;
    }
    const std::string_view step = path.substr(0, path.find('/'));
    for (const auto& child : GetObject().children) {
        if (child->name == step) {
            // For "Arm/Hand" the step is "Arm" and "Hand" is passed on. At the last step
            // `std::min` keeps the start within the string, leaving an empty path that yields the
            // child itself. Only the first child of a given name is followed, even if a later
            // namesake holds the rest of the path.
            return child->transform->Find(path.substr(std::min(path.size(), step.size() + 1)));
        }
    }
    return nullptr;
}

Ref<Transform> Transform::FindDescendant(std::string_view name) const {
    for (const auto& child : GetObject().children) {
        if (const Ref<Transform> found =
                child->name == name ? child->transform : child->transform->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    const auto& siblings = GetObject().Siblings();
    return static_cast<int>(std::ranges::find(siblings, &GetObject(), &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = GetObject().Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating keeps the others in order. In A, B, C, D, moving A to 2 gives B, C, A, D, and
    // moving D to 1 gives A, D, B, C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    // Clears the stale mark, as `Invalidate` returns early on a stale transform and the new
    // watcher would miss the next change.
    LocalToWorld();
    watchers.push_back(&watcher);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // The list holds plain pointers, so a watcher has to be removed before it is destroyed. One
    // call removes it even if it was added twice.
    std::erase(watchers, &watcher);
}

} // namespace engine
