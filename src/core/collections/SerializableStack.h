#pragma once

#include "core/collections/SerializableCollection.h"

namespace TarnwickFPSRuntime::CoreModules {

/// A last-in, first-out stack that can be a stored field. It enumerates and saves from the top down, but loads by
/// pushing in order, so an instantiated copy is upside down.
template <class T>
class SerializableStack : public SerializableCollection<SerializableStack<T>, std::vector<T>, Enumeration::Backward> {
public:
    static void Describe(engine::TypeBuilder<SerializableStack>& type) {
        type.Field("values", &SerializableStack::stored);
    }

    SerializableStack() = default;
    explicit SerializableStack(const std::vector<T>& collection) { Assign(collection); }
    explicit SerializableStack(int capacity) { this->items.reserve(capacity); }

    /// The last item ends up on top.
    void Assign(const std::vector<T>& collection) { this->items = collection; }
    void Push(T item) { this->items.push_back(std::move(item)); }
    /// Throws `std::out_of_range` when empty, as `Pop` does.
    const T& Peek() const {
        this->RequireItems();
        return this->items.back();
    }
    T Pop() {
        T top = Peek();
        this->items.pop_back();
        return top;
    }
};

using SerializableObjectStack = SerializableStack<engine::Ref<engine::SceneObject>>;

} // namespace TarnwickFPSRuntime::CoreModules
