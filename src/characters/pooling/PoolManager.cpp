/*
 * Maps pool ids to containers and passes each request on to the right one. Containers come into
 * being on request, on the first `Take` of a template, or on the first `Push` of an unknown id,
 * and `AddContainer` is where all of these meet. It refuses a second container for an id, so a
 * template's id must not change while its copies are in use, or they would return to another
 * container.
 */
#include "characters/pooling/PoolManager.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void PoolManager::Describe(TypeBuilder<PoolManager>& type) {
    type.Field("pool", &PoolManager::pool);
}

Ref<PoolObject> PoolManager::Take(Ref<PoolObject> original) {
    if (!original) {
        return nullptr;
    }
    // Creating the container preloads one copy, so the `Pop` below hands out that copy on first
    // use. Later calls make a new one only when no copy is parked.
    if (!ContainsContainer(original)) {
        CreateContainer(original, Allocator::Free, 1);
    }
    PoolContainer& container = *GetPoolContainer(original);
    // A container that `Push` made has a live object for its original, which may be gone by now.
    if (!container.GetOriginal()) {
        container.SetOriginal(original);
    }
    return container.Pop();
}

Ref<PoolObject> PoolManager::Pop(Key key) {
    PoolContainer* container = GetPoolContainer(key);
    return container != nullptr ? container->Pop() : nullptr;
}

bool PoolManager::TryPeek(Key key, Ref<PoolObject>& value) {
    // Cleared first, so that an unknown id does not leave the caller's old value in place.
    value = nullptr;
    const PoolContainer* container = GetPoolContainer(key);
    return container != nullptr && container->TryPeek(value);
}

void PoolManager::Push(Ref<PoolObject> value) {
    if (value) {
        // The returned object's own id picks the container. If there is none, this object becomes
        // the new container's original, and the `Free` policy keeps the capacity of 1 from
        // destroying later returns.
        PoolContainer* container = GetPoolContainer(value);
        (container != nullptr ? *container : AddContainer(*value, Allocator::Free, 1, nullptr)).Push(value);
    }
}

void PoolManager::CreateContainer(Ref<PoolObject> original, Allocator allocator, int capacity, Ref<Transform> root) {
    if (original) {
        AddContainer(*original, allocator, capacity, root).Preload(capacity, root);
    }
}

void PoolManager::CreateContainer(Ref<PoolObject> original, Allocator allocator, int capacity) {
    if (original) {
        // Checked before `CreateRoot`, although `AddContainer` checks again: an exception thrown
        // only there would leave an empty child under the manager.
        RequireNoContainer(*original);
        CreateContainer(original, allocator, capacity, CreateRoot(*original));
    }
}

void PoolManager::InstantiateContainer(Ref<PoolObject> original, Allocator allocator, int capacity) {
    if (original) {
        PoolContainer& container = AddContainer(*original, allocator, capacity, nullptr);
        // Each copy is made under the new child, but `Preload` then pushes it, and that moves it
        // to the container's own root, which is null here.
        container.Preload(capacity, CreateRoot(*original));
    }
}

void PoolManager::ReallocateContainer(Key key, Allocator allocator, int capacity) {
    if (PoolContainer* container = GetPoolContainer(key)) {
        container->Reallocate(allocator, capacity);
    }
}

bool PoolManager::RemoveContainer(Key key) {
    const PoolContainer* container = GetPoolContainer(key);
    if (container == nullptr) {
        return false;
    }
    for (const Ref<PoolObject>& held : *container) {
        Destroy(held);
    }
    // The id is present here, since a container is found only for a key that has one.
    return pool.Remove(*key.id);
}

bool PoolManager::TryGetPoolContainer(Key key, PoolContainer*& container) {
    container = GetPoolContainer(key);
    return container != nullptr;
}

void PoolManager::RequireNoContainer(const PoolObject& original) const {
    if (pool.ContainsKey(original.GetPoolObjectID())) {
        throw std::invalid_argument(fmt::format("The pool has a container '{}' already.", original.GetPoolObjectID()));
    }
}

Ref<Transform> PoolManager::CreateRoot(const PoolObject& original) {
    return CreateObject(fmt::format("{} [Container]", original.GetPoolObjectID()), GetTransform())->GetTransform();
}

PoolContainer& PoolManager::AddContainer(PoolObject& original, Allocator allocator, int capacity, Ref<Transform> root) {
    RequireNoContainer(original);
    return pool.Add(original.GetPoolObjectID(), PoolContainer(original, allocator, capacity, root));
}

} // namespace TarnwickFPSRuntime::SystemModules
