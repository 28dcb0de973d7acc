#pragma once

#include "characters/pooling/PoolObject.h"
#include "core/collections/SerializableStack.h"

namespace TarnwickFPSRuntime::SystemModules {

class IPoolContainer {
public:
    virtual ~IPoolContainer() = default;
    /// How many objects it holds.
    virtual int GetLength() const = 0;
};

class PoolContainerBase : public IPoolContainer {
public:
    /// What a container does when it is empty or full.
    enum class Allocator {
        Free,   ///< Makes more when empty, and is never full.
        Fixed,  ///< Gives nothing when empty, and destroys what does not fit.
        Dynamic ///< Makes more when empty, and destroys what does not fit.
    };
    friend engine::EnumNames NamesOf(Allocator) { return "Free Fixed Dynamic"; }
};

/// The inactive copies of one template; the last one in is the first one out. Copies that are destroyed while it holds
/// them, as by the unloading of their scene, no longer count.
class PoolContainer : public PoolContainerBase {
public:
    class PoolStack final : public CoreModules::SerializableStack<engine::Ref<PoolObject>> {
    public:
        using SerializableStack::SerializableStack;

        void DropDestroyed();
    };

    static void Describe(engine::TypeBuilder<PoolContainer>& type);

    PoolContainer() = default;
    /// Starts empty.
    explicit PoolContainer(engine::Ref<PoolObject> original, Allocator allocator = Allocator::Dynamic, int capacity = 1,
                           engine::Ref<engine::Transform> root = nullptr)
        : original(original), allocator(allocator), capacity(capacity), root(root) {}

    /// Deactivates the object and parks it under the root. One that is held already is not stacked again.
    virtual void Push(engine::Ref<PoolObject> value);
    /// Activates the top object where it is parked. When empty, gives a new copy of the original if it may.
    virtual engine::Ref<PoolObject> Pop();
    virtual bool TryPeek(engine::Ref<PoolObject>& value) const;
    /// Takes a new policy and capacity, and makes or destroys objects until it holds exactly `size`.
    virtual void Reallocate(Allocator newAllocator, int size);
    /// Adds `count` new copies, at the origin of `parent`.
    void Preload(int count, engine::Ref<engine::Transform> parent);

    int GetLength() const override { return GetObjectsStack().Count(); }
    bool Holds(engine::Ref<PoolObject> value) const { return objectsStack.Contains(value); }
    /// From the top down.
    auto begin() const { return GetObjectsStack().begin(); }
    auto end() const { return GetObjectsStack().end(); }

    const PoolStack& GetObjectsStack() const;
    engine::Ref<PoolObject> GetOriginal() const { return original; }
    void SetOriginal(engine::Ref<PoolObject> value) { original = value; }
    Allocator GetAllocator() const { return allocator; }
    /// The capacity. In a `Free` container it only counts along.
    int GetSize() const { return capacity; }

private:
    mutable PoolStack objectsStack; ///< Mutable because reading it drops destroyed objects first.
    engine::Ref<PoolObject> original;
    Allocator allocator = Allocator::Dynamic;
    int capacity = 1;
    engine::Ref<engine::Transform> root; ///< Without one, objects are parked at the top level.
};

} // namespace TarnwickFPSRuntime::SystemModules
