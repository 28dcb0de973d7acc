#pragma once

#include "core/collections/SerializableCollection.h"

#include <deque>

namespace TarnwickFPSRuntime::CoreModules {

/// A first-in, first-out queue that can be a stored field. It enumerates from front to back.
template <class T>
class SerializableQueue : public SerializableCollection<SerializableQueue<T>, std::deque<T>> {
public:
    static void Describe(engine::TypeBuilder<SerializableQueue>& type) {
        type.Field("values", &SerializableQueue::stored);
    }

    SerializableQueue() = default;
    explicit SerializableQueue(const std::vector<T>& collection) { Assign(collection); }

    void Assign(const std::vector<T>& collection) { this->items.assign(collection.begin(), collection.end()); }
    void Enqueue(T item) { this->items.push_back(std::move(item)); }
    /// Throws `std::out_of_range` when empty, as `Dequeue` does.
    const T& Peek() const {
        this->RequireItems();
        return this->items.front();
    }
    T Dequeue() {
        T front = Peek();
        this->items.pop_front();
        return front;
    }
};

} // namespace TarnwickFPSRuntime::CoreModules
