#pragma once

#include "characters/pooling/PoolContainer.h"
#include "core/collections/SerializableDictionary.h"
#include "core/utilities/Singleton.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Keeps one container for each pool id:
///
///     Ref<BulletShell> shell = PoolManager::GetRuntimeInstance()->CreateOrPop<BulletShell>(original, place, turn);
///     shell->Push();
///
/// Given an empty template, a call does nothing and answers none or false; so does a call that takes a `Key` naming an
/// id without a container. `CreateOrPop` and `Push` make a container for an unknown id.
class PoolManager final : public CoreModules::Singleton<PoolManager> {
public:
    using Allocator = PoolContainerBase::Allocator;
    using ContainerDictionary = CoreModules::SerializableDictionary<std::string, PoolContainer>;

    /// Names a container for the length of a call: by its id, or by a template or copy that carries the id.
    class Key {
    public:
        template <std::convertible_to<std::string_view> Text>
        Key(const Text& id) : id(id) {}
        template <std::derived_from<PoolObject> T>
        Key(engine::Ref<T> original) {
            if (original) {
                id = original->GetPoolObjectID();
            }
        }

        std::optional<std::string_view> id;
    };

    static void Describe(engine::TypeBuilder<PoolManager>& type);

    /// An active copy of `original`, from a `Free` container that is made on first use. None if it is not a `T`.
    template <class T = PoolObject>
    engine::Ref<T> CreateOrPop(engine::Ref<PoolObject> original) {
        return Take(original).template As<T>();
    }
    /// The copy is activated first, and then placed in the world.
    template <class T = PoolObject>
    engine::Ref<T> CreateOrPop(engine::Ref<PoolObject> original, engine::Vec3 position, engine::Quat rotation) {
        const engine::Ref<PoolObject> copy = Take(original);
        if (copy) {
            copy->GetTransform().SetPose(position, rotation);
        }
        return copy.template As<T>();
    }
    /// It is then moved under `parent`, keeping that place; with none, to the top level.
    template <class T = PoolObject>
    engine::Ref<T> CreateOrPop(engine::Ref<PoolObject> original, engine::Vec3 position, engine::Quat rotation,
                               engine::Ref<engine::Transform> parent) {
        const engine::Ref<PoolObject> copy = CreateOrPop(original, position, rotation);
        if (copy) {
            copy->GetTransform().SetParent(parent);
        }
        return copy.template As<T>();
    }
    engine::Ref<PoolObject> Pop(Key key);
    bool TryPeek(Key key, engine::Ref<PoolObject>& value);
    /// Parks the object without telling it; callers use `PoolObject::Push`. An unknown id gets a rootless container.
    void Push(engine::Ref<PoolObject> value);

    /// Makes a container with `capacity` copies under `root`. Throws `std::invalid_argument` if the id has one.
    void CreateContainer(engine::Ref<PoolObject> original, Allocator allocator, int capacity,
                         engine::Ref<engine::Transform> root);
    /// The same under a new child of the manager, named "<id> [Container]".
    void CreateContainer(engine::Ref<PoolObject> original, Allocator allocator, int capacity);
    /// Makes that child too, but parks the copies at the top level. Prefer `CreateContainer`.
    void InstantiateContainer(engine::Ref<PoolObject> original, Allocator allocator, int capacity);
    void ReallocateContainer(Key key, Allocator allocator, int capacity);
    /// The objects that it held stay in the scene, inactive and without their `PoolObject`.
    bool RemoveContainer(Key key);

    bool ContainsContainer(Key key) { return GetPoolContainer(key) != nullptr; }
    /// Good until the container is removed.
    PoolContainer* GetPoolContainer(Key key) { return key.id ? pool.Find(*key.id) : nullptr; }
    bool TryGetPoolContainer(Key key, PoolContainer*& container);
    int ContainerCount() const { return pool.Count(); }

private:
    engine::Ref<PoolObject> Take(engine::Ref<PoolObject> original);
    void RequireNoContainer(const PoolObject& original) const;
    engine::Ref<engine::Transform> CreateRoot(const PoolObject& original);
    PoolContainer& AddContainer(PoolObject& original, Allocator allocator, int capacity,
                                engine::Ref<engine::Transform> root);

    ContainerDictionary pool;
};

} // namespace TarnwickFPSRuntime::SystemModules
