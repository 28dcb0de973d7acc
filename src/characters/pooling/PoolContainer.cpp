/*
 * Stacks inactive copies of a template and applies the allocator's policy when the stack runs
 * empty or full. `Push` parks a copy and `Pop` wakes the top one; `Preload` and `Reallocate` fill
 * the stack through `Push`, so its rules hold for new copies too. Counting goes through
 * `GetObjectsStack`, which first drops destroyed entries.
 */
#include "characters/pooling/PoolContainer.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void PoolContainer::PoolStack::DropDestroyed() {
    std::erase(items, nullptr);
}

void PoolContainer::Describe(TypeBuilder<PoolContainer>& type) {
    type.Field("objectsStack", &PoolContainer::objectsStack)
        .Field("original", &PoolContainer::original)
        .Field("allocator", &PoolContainer::allocator)
        .Field("capacity", &PoolContainer::capacity)
        .Field("root", &PoolContainer::root);
}

const PoolContainer::PoolStack& PoolContainer::GetObjectsStack() const {
    objectsStack.DropDestroyed();
    return objectsStack;
}

void PoolContainer::Push(Ref<PoolObject> value) {
    if (!value) {
        return;
    }
    // A copy that is held already takes no more room, so even a full container parks it again
    // instead of destroying it.
    if (allocator != Allocator::Free && GetLength() >= capacity && !Holds(value)) {
        Destroy(value->GetObject());
        return;
    }
    value->GetObject().SetActive(false);
    value->GetTransform().SetParent(root);
    // Asked only now, because an object may push itself as it is disabled.
    if (!Holds(value)) {
        objectsStack.Push(value);
    }
    if (allocator == Allocator::Free && GetLength() == capacity) {
        ++capacity;
    }
}

Ref<PoolObject> PoolContainer::Pop() {
    // Asking for the length first also clears destroyed entries, so the top that is then popped is
    // a live one.
    if (GetLength() > 0) {
        const Ref<PoolObject> top = objectsStack.Pop();
        top->GetObject().SetActive(true);
        return top;
    }
    return allocator != Allocator::Fixed && original ? Instantiate(original) : nullptr;
}

bool PoolContainer::TryPeek(Ref<PoolObject>& value) const {
    value = GetLength() > 0 ? objectsStack.Peek() : nullptr;
    return static_cast<bool>(value);
}

void PoolContainer::Reallocate(Allocator newAllocator, int size) {
    allocator = newAllocator;
    capacity = std::max(size, 0);
    while (GetLength() > capacity) {
        Destroy(objectsStack.Pop()->GetObject());
    }
    // The shortfall is counted once, because a `Free` container grows as it fills: with size 3 and
    // nothing held, the third push raises the capacity to 4, and a test against the capacity would
    // never end.
    for (int missing = capacity - GetLength(); missing > 0 && original; --missing) {
        Push(Instantiate(original));
    }
}

void PoolContainer::Preload(int count, Ref<Transform> parent) {
    for (int i = 0; i < count; ++i) {
        const Ref<PoolObject> copy = Instantiate(original, {.parent = parent});
        copy->GetTransform().SetLocalPosition({});
        copy->GetTransform().SetLocalRotation(Quat());
        Push(copy);
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
