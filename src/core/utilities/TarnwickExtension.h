#pragma once

#include "core/values/AnimatorState.h"
#include "engine/Engine.h"

#include <span>

namespace engine {
class Animator;
}

/// Small operations on the engine's objects and on described types.

namespace TarnwickFPSRuntime::CoreModules::TarnwickExtension {

enum class Axis { X, Y, Z };

/// Turns towards `target` by the fraction `smooth` times the frame time.
void LookAt(engine::Transform& transform, const engine::Transform& target, float smooth);
/// Sets one local Euler angle, in degrees.
void FreezeRotation(engine::Transform& transform, Axis axis, float value);
/// Sets one component of the local position.
void FreezePosition(engine::Transform& transform, Axis axis, float value);
/// For the rigid bodies on and below `transform`, except the first: a ragdoll's bones without the figure's own body.
void SetKinematic(engine::Transform& transform, bool value);
/// "Player/Body/Head"
inline std::string GetPath(const engine::Transform& transform) {
    return transform.GetObject().Path();
}

/// Inactive descendants included.
void SetLayerRecursively(engine::Transform& transform, int layer);
/// Of these objects only, not of their descendants.
void SetLayer(std::span<const engine::Ref<engine::SceneObject>> objects, int layer);
constexpr engine::LayerMask ExcludeLayer(engine::LayerMask mask, int layer) {
    return mask.Without(layer);
}
constexpr bool HasLayer(engine::LayerMask mask, int layer) {
    return mask.Has(layer);
}

/// Over the state's own time, on its own layer. Does nothing without an animator.
void CrossFadeInFixedTime(engine::Ref<engine::Animator> animator, const AnimatorState& state);

/// The first `length` characters of random GUIDs, less their dashes: above 8, the result is shorter than asked.
/// Throws `std::out_of_range` for a negative length.
std::string GenerateID(int length);

/// Those of `types` that derive from `T`.
template <class T>
std::vector<const engine::TypeInfo*> FindSubclassesOf(std::vector<const engine::TypeInfo*> types,
                                                      bool directDescendants) {
    const engine::TypeInfo& base = engine::TypeOf<T>();
    std::erase_if(types, [&](const engine::TypeInfo* type) {
        return directDescendants ? type->base != &base : type == &base || !type->IsA(base);
    });
    return types;
}
/// The registered classes that derive from `T`.
template <class T>
std::vector<const engine::TypeInfo*> FindSubclassesOf(bool directDescendants) {
    return FindSubclassesOf<T>(engine::Types::All(), directDescendants);
}

/// Inherited ones included, nearest first.
template <class T>
std::vector<const T*> GetAttributes(const engine::TypeInfo& type) {
    return type.FindAttributes<T>();
}
/// The nearest one, or null.
template <class T>
const T* GetAttribute(const engine::TypeInfo& type) {
    const std::vector<const T*> all = GetAttributes<T>(type);
    return all.empty() ? nullptr : all.front();
}

} // namespace TarnwickFPSRuntime::CoreModules::TarnwickExtension
